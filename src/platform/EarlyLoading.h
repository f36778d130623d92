#pragma once
// What the first windows take from the system, read on threads of their own while the main
// thread goes on starting the program.
//
// The font configuration (the configuration files, then the font caches) is the largest single
// cost of the first text a program draws, and the application object needs no fonts: it is
// read from the start. The first window with text waits for it, since Qt asking for it while
// it is still being read would read the whole of it a second time.
//
// The image format plugins: the style's first bitmap (a frame of the main window) has every
// plugin loaded and asked whether it reads the file. They are loaded once the fonts are read,
// while the splash is built and shown; Qt loads each once, whichever thread asks first.
#include <thread>

class EarlyLoading {
public:
    EarlyLoading();
    ~EarlyLoading();
    EarlyLoading(const EarlyLoading&) = delete;
    EarlyLoading& operator=(const EarlyLoading&) = delete;

    // Returns once the font configuration is read, then has the image plugins loaded; the
    // application object must exist. At once after the first call.
    void waitForFonts();
    // Returns once both are done: before the application object goes, should the start end
    // while the plugins may still be loading.
    void finish();

private:
    std::thread m_fonts;
    std::thread m_imagePlugins;
};
