#pragma once
// Builds widget trees from layout files (engine/ui/LayoutFormat.md).
//
// Every call builds a new tree, independent of every other one, so a file can be
// instanced many times at once; the root comes back unattached. The reader never
// throws: a problem is logged as one line naming the file (and the widget's path), and
// a file that is missing, is not JSON, has the wrong version or no usable root gives
// null. A parsed file is kept for the next call (layout files are assets and do not
// change while the game runs) until destroyInstance.

#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng::ui {

class Widget;

class LayoutReader {
public:
    // The running engine's reader.
    static LayoutReader* getInstance();
    // Forgets the parsed files; safe to call at any time, any number of times.
    static void destroyInstance();

    LayoutReader();
    LayoutReader(const LayoutReader&) = delete;
    LayoutReader& operator=(const LayoutReader&) = delete;
    ~LayoutReader();

    // `path` is resolved through the file utilities' search paths.
    RefPtr<Widget> widgetFromJsonFile(const std::string& path);
    // The same for a document in memory; `source` names it in log lines.
    RefPtr<Widget> widgetFromJsonString(std::string_view document, const std::string& source);

    // Forgets the parsed files.
    void clearCache();

private:
    struct Document;

    std::unordered_map<std::string, std::unique_ptr<const Document>> _parsed;  // by full path
};

}  // namespace eng::ui
