#pragma once

#include "framework/resources/CResourceManager.h"
#include "framework/tools/Disposable.h"
#include "runtime/display/Container.h"

#include <string>
#include <string_view>

namespace plumwick {

// Shows a picture given by address, and has no size until that has come. It announces `EventGame::LOADED` or
// `EventGame::ERROR_LOAD` on itself. The picture is drawn unsmoothed, as a class derived from it may change.
class CImageFromUrl : public Container, public Disposable {
public:
    // A clip of this class, or of one derived from it, that has started loading.
    template <class Image = CImageFromUrl>
    static Ref<Image> fromFile(std::string_view url,
                               std::string_view domain = CResourceManager::CURRENT_DOMAIN, bool prefix = true,
                               bool reload = false)
    {
        Ref<Image> image = makeRef<Image>();
        image->load(url, domain, prefix, reload);
        return image;
    }

    // `prefix` puts the static base before the address and the version after it. `reload` asks again for a
    // picture that the loader already holds.
    void load(std::string_view url, std::string_view domain = CResourceManager::CURRENT_DOMAIN,
              bool prefix = true, bool reload = true);

    // Still false while `LOADED` is being announced.
    bool isLoaded() const { return m_isLoaded; }
    // Mirrors the picture, now or as soon as it is shown.
    void flipX();

    // Releases the loader's copy, or stops the load.
    void dispose() override;

protected:
    virtual void loaded(const CResourceObject& answer);
    // Shows the address in red, under the debug setting only.
    void addDebugText();

    // Set by a derived class before the picture comes.
    bool m_smoothing = false;
    std::string m_path;
    std::string m_loaderIdImg;
    bool m_isLoaded = false;
    Ref<Bitmap> m_bmpFile;
    bool m_flipX = false;
    Ref<TextField> m_debugText;

private:
    void fail(const std::string& logLine);
};

} // namespace plumwick
