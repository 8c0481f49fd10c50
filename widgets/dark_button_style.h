// How the left bar's buttons look, drawn by a style of their own rather
// than a style sheet: a flat raised block on the dark bar, white label,
// darker while pressed, a dotted white frame round the label when focused.
// The sizes are the box a style sheet gave them: a margin of 5 by 10 px
// round the block, a padding of 8 by 12 px inside it.
#pragma once

#include <QProxyStyle>

namespace quindle {

class DarkButtonStyle : public QProxyStyle {
    Q_OBJECT

public:
    DarkButtonStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
};

} // namespace quindle
