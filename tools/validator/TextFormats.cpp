// The printf texts of the settings: their directives against the arguments the game
// passes, and the longest result the game's safe formatter can make from them against
// the buffer it is formatted into. Also the texts copied into fixed buffers and the
// store address.

#include "tools/validator/Checks.h"
#include "tools/validator/PrintfDirectives.h"
#include "tools/validator/SettingsAccess.h"

#include <algorithm>

#include "game/common/Common.h"
#include "game/common/SafeFormat.h"
#include "game/common/Settings.h"

namespace validator {

namespace {

// Large enough that the formatter never cuts a result: the real buffer is compared after.
constexpr size_t kUncut = 1 << 20;

// Builds, for each directive, the argument that should print longest, from the settings tree being
// checked. It keeps references to the tree and the tables, so both must outlive it.
class WorstArguments {
public:
    WorstArguments(const eng::ValueMap& tree, const SettingsTables& tables) : _tree(tree), _tables(tables) {}

    // Turns the described worst case into a real argument. The setting kinds search all values
    // matching their patterns; the others start from the fixed `number`. IntSetting adds `number`
    // to the largest value found, so a setting of 40 with a number of 1 gives 41. The count and
    // decimal kinds pass through the game's own number formatting first, since the game hands over
    // finished text there. Only DoubleSetting needs the directive, as its printed length depends
    // on the precision asked for.
    FormatArg argumentFor(const FormatArgument& argument, const PrintfDirective& directive) const {
        const WorstCase& worst = argument.worst;
        switch (worst.kind) {
            case WorstCase::Kind::Int: return FormatArg(worst.number);
            case WorstCase::Kind::IntSetting: return FormatArg(largestInteger(worst.patterns) + worst.number);
            case WorstCase::Kind::TextSetting: return FormatArg(longestText(worst.patterns));
            case WorstCase::Kind::Count: return FormatArg(Common::numberFormat(worst.number, unit(worst)));
            case WorstCase::Kind::CountSetting:
                return FormatArg(Common::numberFormat(largestInteger(worst.patterns), unit(worst)));
            case WorstCase::Kind::Decimal:
                return FormatArg(Common::numberFormatDouble(static_cast<long double>(worst.number), unit(worst)));
            case WorstCase::Kind::DoubleSetting: return FormatArg(longestPrinted(worst.patterns, directive.text));
        }
        return FormatArg(0);
    }

private:
    std::string unit(const WorstCase& worst) const {
        return worst.unitPath.empty() ? "" : textAt(_tree, worst.unitPath);
    }

    // Starts from 0, so the result is 0 when nothing matches or when every match is negative.
    int64_t largestInteger(const std::vector<std::string>& patterns) const {
        int64_t largest = 0;
        for (const auto& [path, value] : valuesAt(_tree, _tables, patterns)) {
            largest = std::max(largest, Settings::getInt64(_tree, path));
        }
        return largest;
    }

    // Length is counted in bytes, as the buffers are. Values that are not strings are passed over,
    // and no match gives an empty text.
    std::string longestText(const std::vector<std::string>& patterns) const {
        std::string longest;
        for (const auto& [path, value] : valuesAt(_tree, _tables, patterns)) {
            if (value->getType() == eng::Value::Type::String && value->asString().size() > longest.size()) {
                longest = value->asString();
            }
        }
        return longest;
    }

    // Picks by printed length, not by size, because the largest number need not print longest:
    // under "%.1f", 99 prints as "99.0" (4 bytes) but -10 as "-10.0" (5 bytes). The first of
    // equally long values is kept, and no match gives 0.
    double longestPrinted(const std::vector<std::string>& patterns, const std::string& directive) const {
        double chosen = 0;
        size_t longest = 0;
        for (const auto& [path, value] : valuesAt(_tree, _tables, patterns)) {
            const size_t length = safeFormat(directive, kUncut, value->asDouble()).size();
            if (length > longest) {
                longest = length;
                chosen = value->asDouble();
            }
        }
        return chosen;
    }

    const eng::ValueMap& _tree;
    const SettingsTables& _tables;
};

// Checks one text in stages and stops at the first directive problem, since formatting with
// unreadable, surplus or mistyped directives would make the measured length meaningless. Only a
// text that passes them all is formatted and measured.
void checkFormattedText(ValidationContext& context, const SettingsFile& settings, const FormattedText& format,
                        const std::string& path, const std::string& text) {
    const auto report = [&](const std::string& message) { context.problems.add(settings.file, path, message); };
    const PrintfReading reading = readPrintfDirectives(text);
    if (reading.error) return report(*reading.error);
    // Fewer directives than arguments are accepted: the arguments left over are simply not
    // printed. More would read arguments the game never passes.
    if (reading.directives.size() > format.arguments.size()) {
        return report(std::to_string(reading.directives.size()) + " directives, the game passes " +
                      std::to_string(format.arguments.size()) + " arguments");
    }
    const WorstArguments worst(settings.tree, context.tables.settings);
    std::vector<FormatArg> arguments;
    for (size_t i = 0; i < reading.directives.size(); ++i) {
        const PrintfDirective& directive = reading.directives[i];
        if (directive.type != format.arguments[i].type) {
            return report("directive " + std::to_string(i + 1) + " \"" + directive.text + "\" takes " +
                          directive.type + ", the game passes " + format.arguments[i].type);
        }
        arguments.push_back(worst.argumentFor(format.arguments[i], directive));
    }
    const size_t size = safeFormatArgs(text, kUncut, arguments).size();
    // One byte of the buffer is kept for the terminating zero: with a buffer of 64, a result of 63
    // bytes passes and one of 64 is reported.
    if (size > format.buffer - 1) {
        report("formats to " + std::to_string(size) + " bytes at worst, its buffer holds " +
               std::to_string(format.buffer - 1));
    }
}

}  // namespace

// Runs three checks on one settings tree: formatted texts, copied texts and the store address. A
// format pattern can expand to several paths, and each is checked against the same argument list
// and buffer.
void checkTextFormats(ValidationContext& context, const SettingsFile& settings) {
    const SettingsTables& tables = context.tables.settings;
    for (const FormattedText& format : tables.formats) {
        for (const std::string& path : tables.expand(format.pattern)) {
            const eng::Value* value = Settings::find(settings.tree, path);
            // A path that is absent or holds no string has no directives to read, so it is passed
            // over here.
            if (value && value->getType() == eng::Value::Type::String) {
                checkFormattedText(context, settings, format, path, value->asString());
            }
        }
    }
    for (const CopiedText& copied : tables.copied) {
        for (const auto& [path, value] : valuesAt(settings.tree, tables, {copied.pattern})) {
            const size_t size = value->asString().size();
            if (size > copied.buffer - 1) {
                context.problems.add(settings.file, path, std::to_string(size) + " bytes, its buffer holds " +
                                                              std::to_string(copied.buffer - 1));
            }
        }
    }
    // Joined here so that its full length is measured; the fixed middle part alone takes 23 bytes.
    // The limit is compared directly, without taking a byte off as for the buffers above, so an
    // address of exactly storeAddressBytes passes.
    const std::string store = textAt(settings.tree, "app/STORE_URL") + "/store/apps/details?id=" +
                              textAt(settings.tree, "app/PACKAGE_NAME");
    if (store.size() > tables.storeAddressBytes) {
        context.problems.add(settings.file, "app/STORE_URL, app/PACKAGE_NAME",
                             "the store address is " + std::to_string(store.size()) + " bytes, at most " +
                                 std::to_string(tables.storeAddressBytes));
    }
}

}  // namespace validator
