#include "controls/skinlook.h"

#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>

namespace {

constexpr int DesignPixels = 11;
constexpr int LineRoom = 14;
constexpr int SlimButtonWidth = 12;
const QColor LightButton(239, 239, 239);

// The application's style with a narrower drop-down button; the edit field takes the room.
class SlimDropDownStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control != CC_ComboBox || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField))
            return rect;
        const int spare =
            QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget).width() -
            SlimButtonWidth;
        if (sub == SC_ComboBoxArrow)
            rect.setLeft(rect.left() + spare);
        else
            rect.setRight(rect.right() + spare);
        return rect;
    }
};

} // namespace

QPalette lightPalette(QColor base) {
    QPalette palette(LightButton);
    palette.setColor(QPalette::Base, base);
    // Setting each role marks it as the palette's own, so none is inherited from the desktop.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            if (role != QPalette::NoRole)
                palette.setBrush(
                    QPalette::ColorGroup(group), QPalette::ColorRole(role),
                    palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
    return palette;
}

QFont skinFont() {
    QFont font = QApplication::font();
    font.setPixelSize(DesignPixels);
    while (QFontMetrics(font).height() > LineRoom)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void slimDropDownButton(QComboBox* box) {
    auto* style = new SlimDropDownStyle;
    style->setParent(box);
    box->setStyle(style);
}
