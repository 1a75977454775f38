#pragma once

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/ui/Image.h"

namespace Vorna {

/// A loader that also shows pictures from outside the packages: resources by name, and downloads.
class WidgetLoader final : public platform::ui::Loader {
public:
    static constexpr std::string_view URL_HTTP = "http://";
    static constexpr std::string_view URL_HTTPS = "https://";
    static inline bool showLog = false;

    static bool isStartWithHTTP(std::string_view url) {
        return url.size() > URL_HTTP.size() && url.starts_with(URL_HTTP);
    }
    static bool isStartWithHTTPS(std::string_view url) {
        return url.size() > URL_HTTPS.size() && url.starts_with(URL_HTTPS);
    }

    /// A picture from outside is sliced and tiled like the one before it.
    void setUrl(std::string_view url) override;

private:
    static bool isDownload(std::string_view url) { return isStartWithHTTP(url) || isStartWithHTTPS(url); }

    void LoadExternal() override;
    void FreeExternal(const Ref<platform::Texture>& texture) override;
    void download(const std::string& address);
    void loadResource(const std::string& address);
    /// False when the loader has gone, or its address now is none or is not part of the one asked for.
    bool stillWants(const std::string& address) const;
    void showLoaded(const std::string& address, const Ref<platform::Texture>& texture);

    std::optional<platform::Rect> _scale9Grid;
    bool _scaleByTile = false;
    int _tileGridIndice = 0;
    /// The outside picture that shows now; empty for none.
    std::string _lastLoadSucessUrl;
};

}  // namespace Vorna
