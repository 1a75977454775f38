#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "vorna-platform/ui/Frame.h"

namespace platform::ui {

struct SourceFile {
    /// As error messages show it.
    std::string path;
    std::string text;
};

/// Everything that one package is made from.
struct PackageSource {
    std::string name;
    /// package.xml and the layout files.
    std::vector<SourceFile> files;
    std::vector<Frame> pictures;
    /// Sound names; each is shipped as the file name + ".mp3".
    std::vector<std::string> sounds;
};

struct CompiledPackages {
    /// The bytes that `Package::add` takes, by package name. A definition with an error is left out.
    std::map<std::string, std::vector<uint8_t>> descriptors;
    /// One line each: "path:line: message".
    std::vector<std::string> errors;
};

/// Compiles the layouts of docs/layouts.md. Packages refer to each other, so they are compiled together.
CompiledPackages compilePackages(const SourceFile& styles, const std::vector<PackageSource>& packages);

}  // namespace platform::ui
