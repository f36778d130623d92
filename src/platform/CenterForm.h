#pragma once
class QWidget;
// Centres a window on the screen: left = (screen width - width) / 2, top likewise.
void CenterForm(QWidget* window);
