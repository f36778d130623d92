#pragma once
// The main window's layout, computed in twips from the client area. A size that comes out
// negative is not assigned (the control keeps the one it has), as a window smaller than the
// bottom row leaves the page area as it was.
#include <optional>

struct TwipsGeometry {
    std::optional<double> left, top, width, height;
};

struct MainLayoutInput {
    double clientWidth = 0;
    double clientHeight = 0;
    double findFrameHeight = 1095; // famTextToLookFor
    double barHeight = 195;        // cmdBar
    double noteHeight = 700;       // NoteHeight
    bool viewNote = true;
    // The sizes the controls have now, used where a new one cannot be assigned.
    double hiddenWidth = 0, hiddenHeight = 0;
    double mainWidth = 0, mainHeight = 0;
    double noteBoxHeight = 0;
};

struct MainLayout {
    double frameTop = 0; // top of each of the four bottom frames
    TwipsGeometry famHidden, txtMain, cmdBar, txtNote;
};

constexpr double LayoutMargin = 50;
constexpr double NoteHiddenLeft = -20000;
constexpr double MinimumWindowTwips = 1000;

MainLayout computeMainLayout(const MainLayoutInput& in);
