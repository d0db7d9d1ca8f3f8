/*
 * Shows a text in a modal information box and returns only once the user has closed it.
 */
#include "ui/message_box_messages.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/ui_texts.h"

namespace orvanta {

void MessageBoxMessages::show(const QString& text) {
    QMessageBox box(QMessageBox::Information, ui_texts::productName, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

}  // namespace orvanta
