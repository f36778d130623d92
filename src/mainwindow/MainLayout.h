#pragma once
// The main window's layout, computed in twips from the client area: the four bottom frames'
// top, and the page area above them. A size that comes out negative is not assigned (the
// control keeps the one it has), as a window smaller than the bottom row leaves the page area
// as it was. The page area places the page text, the bar and the note box itself (NotePane).
#include <optional>

struct TwipsGeometry {
    std::optional<double> left, top, width, height;
};

struct MainLayoutInput {
    double clientWidth = 0;
    double clientHeight = 0;
    double findFrameHeight = 1095; // famTextToLookFor
    // The size the page area has now, used where a new one cannot be assigned.
    double hiddenWidth = 0, hiddenHeight = 0;
};

struct MainLayout {
    double frameTop = 0; // top of each of the four bottom frames
    TwipsGeometry famHidden;
};

constexpr double LayoutMargin = 50;
constexpr double MinimumWindowTwips = 1000;

MainLayout computeMainLayout(const MainLayoutInput& in);
