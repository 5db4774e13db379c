// Built only by the test that the pages library keeps widgets out: with the
// pages library's include paths, a widget header is not found.
#include "platform/canvas.h"

#include <QWidget>

int pageIncludesWidget() { return sizeof(QWidget); }
