#pragma once

#include <QObject>

class QTableWidget;
class QWidget;

namespace orvanta {

// Lets the user drag the line between two columns of a grid whose header is
// not shown, as a string grid allows.
class ColumnSizing : public QObject {
    Q_OBJECT
public:
    explicit ColumnSizing(QTableWidget* grid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int columnEndingAt(int x) const;

    QTableWidget* grid_;
    QWidget* viewport_;
    int column_ = -1;
    int startX_ = 0;
    int startWidth_ = 0;
};

}  // namespace orvanta
