#ifndef VELLMAR_UI_FORMS_FORM2_H
#define VELLMAR_UI_FORMS_FORM2_H

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/one_based.h"
#include "ui/widgets/group_box.h"

namespace vellmar::ui {

// The About window: title, credits and two contact links, closed by "OK".
// Borderless, at a fixed place on the owner's monitor.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    // When the controls are made. The window start-up keeps for the whole
    // run is never shown, so it makes its controls only if it ever is.
    enum class Contents { Now, WhenShown };

    explicit TForm2(QWidget* owner = nullptr, Contents contents = Contents::Now);

    void setVisible(bool visible) override;

    GroupBox* GroupBox1 = nullptr;
    OneBased<QLabel*, 6> Labels{};  // Label1 .. Label6
    QPushButton* BitBtn1 = nullptr;

    QLabel* Label(int32_t n) const { return Labels[n]; }

    // Where the window goes: left 520, top 237 of the owner's monitor, pulled
    // back inside where it would overhang.
    static QPoint DesignedPlace(const QRect& monitor, const QSize& size);

    // The two addresses the links open.
    static QUrl WebSite();
    static QUrl MailLink();

public slots:
    void Label2Click();
    void Label4Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildContents();
    void BuildLabels();
    void BuildOkButton();
};

}  // namespace vellmar::ui

#endif
