#include "vorna-framework/engine/load/ResourceType.h"

#include "vorna-framework/engine/core/FileUtils.h"

namespace VornaEngine {

int ResourceType::getFileResourceType(std::string_view name) {
    constexpr std::pair<std::string_view, int> byExtension[] = {{"prefab", Prefab}, {"bundle", Bundle}, {"bin", Bin},
                                                                {"png", Texture2D}, {"jpg", Texture2D}, {"xml", XML},
                                                                {"scene", Scene}};
    const std::string extension = FileUtils::getFileExName(name);
    for (const auto& [text, type] : byExtension) {
        if (text == extension) return type;
    }
    return Other;
}

}  // namespace VornaEngine
