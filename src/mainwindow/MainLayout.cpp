#include "mainwindow/MainLayout.h"

namespace {
std::optional<double> size(double value) {
    if (value < 0)
        return std::nullopt;
    return value;
}
} // namespace

MainLayout computeMainLayout(const MainLayoutInput& in) {
    MainLayout out;
    // The bottom frames sit a margin above the bottom of the window.
    out.frameTop = in.clientHeight - in.findFrameHeight - LayoutMargin;
    // The page area fills the window above them, a margin clear of their tops.
    out.famHidden.left = 0;
    out.famHidden.top = 0;
    out.famHidden.width = size(in.clientWidth);
    out.famHidden.height = size(in.clientHeight - in.findFrameHeight - 2 * LayoutMargin);
    return out;
}
