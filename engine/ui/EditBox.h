#pragma once
// A single-line text field. This engine has no on-screen text input: the edit box only
// holds its text and its delegate, and tells the delegate when code changes the text,
// so a delegate can be written and exercised against it.

#include "engine/ui/Widget.h"

#include <string>

namespace eng::ui {

class EditBoxDelegate;

class EditBox : public Widget {
public:
    static RefPtr<EditBox> create();

    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

    // Replaces the text; the delegate hears editBoxTextChanged when it differs.
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }

private:
    EditBoxDelegate* _delegate = nullptr;
    std::string _text;
};

}  // namespace eng::ui
