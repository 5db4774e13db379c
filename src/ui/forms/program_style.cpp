#include "ui/forms/program_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <optional>

namespace gp {

namespace {

// Every menu bar makes, hidden, the button it shows when its menus do not
// fit, and asks the style for that button's icon at once. The style reads
// the icon's images, which loads every image-format plugin, before the
// first window paints; our menus always fit. This icon asks the style for
// the real one the first time it is drawn or measured.
class IconOnDemand : public QIconEngine {
public:
    IconOnDemand(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option)
        : style_(style), which_(which) {
        // The icon depends on the writing direction alone.
        if (option) direction_ = option->direction;
    }

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        real().paint(p, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return real().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return real().availableSizes(mode, state);
    }
    bool isNull() override { return real().isNull(); }
    QString key() const override { return QStringLiteral("IconOnDemand"); }
    QIconEngine* clone() const override { return new IconOnDemand(*this); }

private:
    const QIcon& real() {
        if (!loaded_) {
            loaded_ = true;
            QStyleOption option;
            if (direction_) option.direction = *direction_;
            if (style_) icon_ = style_->standardIcon(which_, direction_ ? &option : nullptr);
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<Qt::LayoutDirection> direction_;
    bool loaded_ = false;
    QIcon icon_;
};

class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new IconOnDemand(baseStyle(), which, option));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void UseProgramStyle() {
    if (dynamic_cast<ProgramStyle*>(QApplication::style())) return;
    // The style Qt chose (the desktop's, or -style / QT_STYLE_OVERRIDE),
    // made afresh: QApplication deletes the one it replaces.
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace gp
