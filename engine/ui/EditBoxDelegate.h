#pragma once
// What an edit box tells the object that watches it: editing began and ended, the text
// changed, the return key was pressed.

#include <string>

namespace eng::ui {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox* editBox) = 0;
    virtual void editBoxEditingDidEnd(EditBox* editBox) = 0;
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) = 0;
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

}  // namespace eng::ui
