// The scripts of a settings tree: the scenario scripts the scenario player runs over
// ScenarioLayer.json, and the ending (and prologue copy) pages shown over the story
// layouts. The widget names they use are looked up in the loaded layouts.

#include "tools/validator/Checks.h"
#include "tools/validator/WidgetPaths.h"

#include <algorithm>

#include "engine/ui/ImageView.h"
#include "game/common/Settings.h"

namespace validator {

namespace {

// The line keys whose value is a sound id; checkScenario records each id it finds under them.
constexpr const char* kSoundKeys[] = {"playSeId", "playSeId2", "playLoopSeId", "stopSeId", "playBgmId"};

// Works on bytes, so the ideographic space needs a test of its own: it takes three bytes in UTF-8
// and cannot be recognised from the last one.
bool endsWithBlank(const std::string& text) {
    if (text.empty()) return false;
    const char last = text.back();
    if (last == ' ' || last == '\n' || last == '\r' || last == '\t') return true;
    return text.size() >= 3 && text.compare(text.size() - 3, 3, "\u3000") == 0;
}

// Checks the scripts of one settings tree. It reads the tree and the loaded layouts and writes its
// findings, with the sounds the scripts use, to the context. Both references must outlive the
// checker.
class ScriptChecker {
public:
    ScriptChecker(ValidationContext& context, const SettingsFile& settings) : _context(context), _settings(settings) {}

    void checkScenarios() {
        const eng::Value* scenario = Settings::find(_settings.tree, "scenario");
        // An absent section is passed over in silence here, as an absent story is in checkStory.
        if (!scenario) return;
        for (const auto& [group, scripts] : scenario->asValueMap()) {
            const std::string where = "scenario/" + group;
            if (scripts.getType() != eng::Value::Type::Map) {
                report(where, "must be a dictionary of scripts");
                continue;
            }
            // The groups "0" and "100" are exempt from the rule that a script "1" must exist.
            const bool classGroup = group != "0" && group != "100";
            if (classGroup && !Settings::find(scripts.asValueMap(), "1")) {
                report(where, "a class's stories start with its script 1, which is missing");
            }
            for (const auto& [number, script] : scripts.asValueMap()) checkScenario(where + "/" + number, script);
        }
    }

    // Follows a story line by line as a reader would see it, keeping the paragraphs now on the
    // page. With hasShow2 false a "show2" entry is ignored.
    void checkStory(const char* path, const char* layoutFile, bool hasShow2) {
        const eng::Value* script = Settings::find(_settings.tree, path);
        if (!script) return;
        // Null when the layout was not loaded or has no bg; every picture the story names is then
        // reported as not found.
        eng::ui::Widget* pictures = layoutChild(layoutFile, "bg");
        const auto lines = numberedLines(path, *script);
        std::vector<std::string> page;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string at = std::string(path) + "/" + std::to_string(i + 1);
            const eng::ValueMap& line = lines[i]->asValueMap();
            // Clearing comes before the content is added, so a line with both "remove" and
            // "content" starts a new page with its own paragraph.
            if (line.contains("remove")) page.clear();
            if (const eng::Value* content = Settings::find(line, "content")) {
                checkShownText(at + "/content", *content);
                page.push_back(content->asString());
                // The page is measured after each added paragraph, so the report names the line at
                // which it grows too long, and again each later line that adds to it.
                checkPage(at, page);
            }
            for (const char* key : {"show", "show2", "hide"}) {
                const eng::Value* name = Settings::find(line, key);
                if (!name || (!hasShow2 && std::string_view(key) == "show2")) continue;
                // A picture that is shown must be ready to fade in, while for "hide" it is enough
                // that it exists.
                checkPicture(at + "/" + key, name->asString(), pictures, layoutFile, std::string_view(key) != "hide");
            }
            // Here the mere presence of "end" marks the line, whatever its value; scenarios
            // instead need "finished" to be true.
            checkLast(at, line.contains("end"), i + 1 == lines.size(), "end");
        }
    }

private:
    void report(const std::string& path, const std::string& message) {
        _context.problems.add(_settings.file, path, message);
    }

    // An empty path means the root itself. The result is null both for a layout that is not loaded
    // and for a path that leads nowhere.
    eng::ui::Widget* layoutChild(const std::string& layoutFile, const std::string& path) const {
        const auto layout = _context.layouts.find(layoutFile);
        if (layout == _context.layouts.end()) return nullptr;
        return path.empty() ? layout->second.get() : findWidget(layout->second.get(), path);
    }

    // The lines "1".."n" in order; none when they are not numbered so.
    std::vector<const eng::Value*> numberedLines(const std::string& where, const eng::Value& script) {
        const eng::ValueMap& lines = script.asValueMap();
        if (script.getType() != eng::Value::Type::Map || lines.empty()) {
            report(where, "must be a dictionary of lines \"1\", \"2\", ...");
            return {};
        }
        std::vector<const eng::Value*> ordered;
        // Finding every number from 1 to the count also proves that there are no other keys. With
        // the keys 1, 2 and 4 the count is 3, and the lookup of 3 fails.
        for (size_t n = 1; n <= lines.size(); ++n) {
            const eng::Value* line = Settings::find(lines, std::to_string(n));
            if (!line) {
                report(where, "the lines are not numbered 1.." + std::to_string(lines.size()) + " without a gap (no " +
                                  std::to_string(n) + ")");
                // An empty result makes the callers' loops do nothing, so a badly numbered script
                // gives this one problem and no follow-up ones.
                return {};
            }
            if (line->getType() != eng::Value::Type::Map) {
                report(where + "/" + std::to_string(n), "must be a dictionary");
                return {};
            }
            ordered.push_back(line);
        }
        return ordered;
    }

    // The typewriter ends on the text's last letter sprite: a trailing blank has none.
    void checkShownText(const std::string& path, const eng::Value& text) {
        if (text.getType() != eng::Value::Type::String || text.asString().empty()) {
            report(path, "must be a non-empty string");
        } else if (endsWithBlank(text.asString())) {
            report(path, "ends with a space or a line break: the typing would never finish");
        }
    }

    // The limit counts bytes, not characters, and includes the two line breaks between paragraphs:
    // paragraphs of 100 and 50 bytes make a page of 152. A page of exactly the limit passes.
    void checkPage(const std::string& at, const std::vector<std::string>& page) {
        std::string joined;
        for (const std::string& paragraph : page) joined += (joined.empty() ? "" : "\n\n") + paragraph;
        if (joined.size() > _context.tables.settings.endingPageBytes) {
            report(at, "the page is " + std::to_string(joined.size()) + " bytes, at most " +
                           std::to_string(_context.tables.settings.endingPageBytes));
        }
    }

    void checkPicture(const std::string& path, const std::string& name, eng::ui::Widget* pictures,
                      const std::string& layoutFile, bool fadesIn) {
        eng::ui::Widget* picture = pictures ? findWidget(pictures, name) : nullptr;
        if (!picture) {
            // A null bg and an unknown name end in the same message.
            report(path, "\"" + name + "\" is not a child of bg in " + layoutFile);
        } else if (fadesIn && (!picture->isVisible() || picture->getOpacity() != 0)) {
            report(path, "\"" + name + "\" fades in, so " + layoutFile + " must load it visible at opacity 0");
        }
    }

    void checkLast(const std::string& at, bool marked, bool isLast, const char* key) {
        if (isLast && !marked) report(at, std::string("the last line must carry \"") + key + "\"");
        if (!isLast && marked) report(at, std::string("\"") + key + "\" before the last line: the rest is never shown");
    }

    void checkScenario(const std::string& where, const eng::Value& script) {
        const auto lines = numberedLines(where, script);
        // The stand images set so far carry over from line to line; empty means that side has none
        // yet.
        std::string left;
        std::string right;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string at = where + "/" + std::to_string(i + 1);
            const eng::ValueMap& line = lines[i]->asValueMap();
            if (const eng::Value* contents = Settings::find(line, "contents")) checkShownText(at + "/contents", *contents);
            if (const eng::Value* character = Settings::find(line, "leftCharacter")) {
                left = standImage(at + "/leftCharacter", *character, left);
            }
            if (const eng::Value* character = Settings::find(line, "rightCharacter")) {
                right = standImage(at + "/rightCharacter", *character, right);
            }
            // Tested after this line's own characters are taken in, so a line may set the second
            // image and grey out at once.
            if ((line.contains("grayout") || line.contains("all_grayout")) && (left.empty() || right.empty())) {
                report(at, "greys out before both stand images of the script are set");
            }
            if (const eng::Value* blackout = Settings::find(line, "blackout")) {
                // The value chooses the side: true is the left one, false the right one.
                if ((blackout->asBool() ? left : right).empty()) {
                    report(at, "blacks out a side that has no stand image yet");
                }
            }
            for (const char* key : kSoundKeys) {
                if (const eng::Value* id = Settings::find(line, key)) {
                    const bool music = std::string_view(key) == "playBgmId";
                    // The ids are just collected here, each with the place that uses it and
                    // whether it was played as music, for checks that know the sounds.
                    _context.scriptSounds.emplace(id->asInt(), ScriptSound{_settings.file + " " + at + "/" + key, music});
                }
            }
            const eng::Value* finished = Settings::find(line, "finished");
            checkLast(at, finished && finished->asBool(), i + 1 == lines.size(), "finished");
        }
    }

    // The stand image a character entry names, which must be an image on the
    // scenario layer's root; `current` stays when the entry names none.
    std::string standImage(const std::string& path, const eng::Value& character, const std::string& current) {
        const eng::Value* image = Settings::find(character.asValueMap(), "image");
        if (!image || image->getType() != eng::Value::Type::String) {
            report(path, "needs an \"image\" naming a stand image");
            // Keeping the current name means a faulty entry does not also set off the greying and
            // blackout problems on later lines.
            return current;
        }
        const std::string name = image->asString();
        eng::ui::Widget* stand = layoutChild("ScenarioLayer.json", name);
        if (!stand || kindOf(*stand) != "image") {
            report(path + "/image", "\"" + name + "\" is not an image on the root of ScenarioLayer.json");
        }
        // The name is returned even when the layout has no such image: the script did set one, and
        // the problem is already reported.
        return name;
    }

    ValidationContext& _context;
    const SettingsFile& _settings;
};

}  // namespace

// Runs the checks on one settings tree. The loaded layouts must already be in the context, or
// every stand image and picture would be reported as missing.
void checkScripts(ValidationContext& context, const SettingsFile& settings) {
    ScriptChecker checker(context, settings);
    checker.checkScenarios();
    checker.checkStory("ending/scenario", "Ending.json", false);
    checker.checkStory("prologue/scenario", "Prologue.json", true);
}

}  // namespace validator
