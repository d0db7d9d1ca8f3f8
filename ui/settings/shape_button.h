#pragma once

#include <QColor>
#include <QWidget>

namespace orvanta {

// A filled rectangle with a thick border that acts as a button: any mouse
// button pressed on it emits mouseDown. With no fill it is a plain frame.
class ShapeButton : public QWidget {
    Q_OBJECT
public:
    ShapeButton(QColor fill, QColor border, int borderWidth, QWidget* parent = nullptr);

signals:
    void mouseDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor fill_;
    QColor border_;
    int borderWidth_;
};

}  // namespace orvanta
