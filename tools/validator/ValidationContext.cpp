/*
 * Sets up the engine for one run with a MemoryKeyValueStore and the asset folder as search path,
 * so later checks can name files relative to that folder.
 */
#include "tools/validator/ValidationContext.h"

#include "engine/platform/MemoryKeyValueStore.h"

namespace validator {

ValidationContext::ValidationContext(std::string assetsDirectory, const ContentTables& contentTables)
    : assetsDir(std::move(assetsDirectory)), tables(contentTables) {
    eng::EngineServices services;
    services.keyValueStore = std::make_unique<eng::MemoryKeyValueStore>();
    engine = std::make_unique<eng::Engine>(std::move(services));
    engine->getFileUtils().setSearchPaths({assetsDir + "/"});
}

}  // namespace validator
