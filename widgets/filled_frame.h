// A frame painted in one colour of its own, as a style sheet's background
// would paint it, without a style sheet: a sheet on a window makes every
// widget in it go through the style sheet machinery, on each polish and
// paint. Its palette is left as it is, so that the widgets in it keep the
// desktop's colours as they did under a sheet.
#pragma once

#include <QColor>
#include <QFrame>

namespace quindle {

class FilledFrame : public QFrame {
    Q_OBJECT

public:
    explicit FilledFrame(QColor colour, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

} // namespace quindle
