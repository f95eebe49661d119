#pragma once
// A single-line text field. This engine has no on-screen text input: an edit box only
// holds its text and the delegate that would hear about editing, so code written
// against edit boxes (a delegate that logs the text) builds and runs.

#include "engine/ui/Widget.h"

#include <string>

namespace eng::ui {

class EditBoxDelegate;

class EditBox : public Widget {
public:
    static RefPtr<EditBox> create();

    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

    void setText(const std::string& text) { _text = text; }
    const std::string& getText() const { return _text; }

private:
    EditBoxDelegate* _delegate = nullptr;
    std::string _text;
};

}  // namespace eng::ui
