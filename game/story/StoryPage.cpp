/*
 * Builds and replaces the single label that holds a story page, and fades pictures of the layout.
 * The panel itself is the only state: the label is found again by its tag, and its text and length
 * tell where a new paragraph begins. typeParagraph and showWholePage both swap in a new label
 * rather than edit the old one, which also drops the letters the old one had waiting.
 */
#include "game/story/StoryPage.h"

#include "engine/action/FadeTo.h"
#include "engine/base/Log.h"
#include "engine/gfx/Label.h"
#include "game/common/Common.h"
#include "game/common/SafeFormat.h"
#include "game/common/Typewriter.h"

namespace storypage {
namespace {

constexpr int kTextSize = 25;
constexpr float kPictureFadeInSeconds = 0.8f;
constexpr float kPictureFadeOutSeconds = 0.2f;

// Accepts a null `bg` and treats it like a missing picture, so callers need no check of their own.
eng::Node* findPicture(eng::Node* bg, const std::string& name) {
    eng::Node* picture = bg ? bg->getChildByName(name) : nullptr;
    if (picture == nullptr) eng::log("story: no picture \"%s\" in the layout", name.c_str());
    return picture;
}

}  // namespace

// Null also when the child with that tag is not a label.
eng::Label* findPageLabel(eng::Node& panel) { return dynamic_cast<eng::Label*>(panel.getChildByTag(kPageLabel.tag)); }

std::string continuePage(const std::string& page, const std::string& paragraph) {
    return safeFormat("%s\n\n%s", kPageBufferSize, page, paragraph);
}

eng::RefPtr<eng::Label> addPageLabel(eng::Node& panel, const std::string& text) {
    eng::RefPtr<eng::Label> label = Common::createWithFont(text, Common::kFontFile, kTextSize);
    if (!label) return nullptr;
    label->setAlignment(eng::TextHAlignment::CENTER);
    label->setLineHeight(static_cast<float>(Common::getLineHeight(kTextSize)));
    // Anchored at its top edge, so the first line stays at the top of the panel and the page grows
    // downwards.
    label->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    label->setPosition(panel.getContentSize().width / 2, panel.getContentSize().height);
    label->setColor(eng::Color3B::BLACK);
    panel.addChild(label, kPageLabel.z, kPageLabel.tag);
    return label;
}

// With "Hello" shown and "Bye" added, firstNewLetter is 5 and the new page has 10 letters: 5 and 6
// are the line breaks, and 7 is the "B".
std::string typeParagraph(eng::Node& panel, const std::string& paragraph, const RevealPageLetter& reveal) {
    std::string page = paragraph;
    int firstNewLetter = 0;
    if (eng::Label* shown = findPageLabel(panel)) {
        firstNewLetter = shown->getStringLength();
        // The old text must be read before the panel is emptied, since that may free the label
        // `shown` points to.
        page = continuePage(shown->getString(), paragraph);
        panel.removeAllChildren();
    }
    eng::RefPtr<eng::Label> label = addPageLabel(panel, page);
    if (label) {
        // A plain pointer is enough, because the waiting letters go when the label goes; a counted
        // reference held by the label's own callbacks could keep it alive.
        eng::Label* target = label.get();
        typewriter::revealLetters(*label, firstNewLetter,
                                  [reveal, target](eng::Sprite* letter, int index) { reveal(letter, index, target); });
    }
    // Returned even when no label could be made, so the caller's text still grows.
    return page;
}

void showWholePage(eng::Node& panel, const std::string& page) {
    panel.removeAllChildren();
    addPageLabel(panel, page);
}

void fadeInPicture(eng::Node* bg, const std::string& name) {
    if (eng::Node* picture = findPicture(bg, name)) picture->runAction(eng::FadeIn::create(kPictureFadeInSeconds));
}

void fadeOutPicture(eng::Node* bg, const std::string& name) {
    if (eng::Node* picture = findPicture(bg, name)) picture->runAction(eng::FadeOut::create(kPictureFadeOutSeconds));
}

}  // namespace storypage
