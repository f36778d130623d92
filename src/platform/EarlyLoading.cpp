#include "platform/EarlyLoading.h"

#include <QImageReader>

#include <fontconfig/fontconfig.h>

// Qt's font database takes fontconfig's current configuration, which FcInit makes.
EarlyLoading::EarlyLoading() : m_fonts([] { FcInit(); }) {}

// A start that ends before its first window (a second start on a book) only waits for the
// fonts; the application object may be gone by then.
EarlyLoading::~EarlyLoading() {
    finish();
}

void EarlyLoading::finish() {
    if (m_fonts.joinable())
        m_fonts.join();
    if (m_imagePlugins.joinable())
        m_imagePlugins.join();
}

void EarlyLoading::waitForFonts() {
    if (!m_fonts.joinable())
        return;
    m_fonts.join();
    // Listing the formats the plugins read loads each of them.
    m_imagePlugins = std::thread([] { QImageReader::supportedImageFormats(); });
}
