#pragma once

#include <QComboBox>

namespace orvanta {

// A combo box of the settings window. A chosen item shows from its first
// letter, whatever its length: the edit of an editable combo would otherwise
// show the end of a long item and hide what tells the items apart. Its list
// opens wide enough for the longest item, so no item is cut short.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    void showPopup() override;

private:
    // The width the list needs to show every item whole.
    int listWidth() const;
    void showStart();
};

}  // namespace orvanta
