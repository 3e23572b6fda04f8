#pragma once

#include <QString>
#include <QWidget>

class KLPushButton;
class QLineEdit;

// The name of one layer row: an elided name on a borderless button that a
// double-click (or the row's rename request) swaps for a line edit. The end
// of an edit is reported with the new name, or an empty text when the name
// did not change. GUI thread.
class ItemLabel : public QWidget
{
    Q_OBJECT
public:
    // Longest name the editor takes.
    static constexpr int kMaxNameLength = 250;

    ItemLabel(const QString& name, int type, QWidget* parent = nullptr);
    ~ItemLabel() override;

    void setName(const QString& name);
    QString name() const { return m_strLabelName; }
    void setEditable(bool editable) { m_bEditable = editable; }
    bool isEditable() const { return m_bEditable; }
    void setItemEnabled(bool enabled) { m_bItemEnabled = enabled; }
    // Enters editing without a double-click; the editor keeps its text.
    void startEdit();
    bool isEditing() const;

    KLPushButton* nameButton() const { return m_pNameBtn; }
    // The editor, made on first use (most names are never edited).
    QLineEdit* editor();

signals:
    void sig_nameChange(QString name);
    void sig_selectItem(bool bCtrl, bool bShift);
    void sig_nameHover();
    void sig_nameleave();

public slots:
    void slot_editingFinished();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Elides the name to the button's width and sets the tooltip.
    void showName();
    void emitSelect();
    bool editorShown() const;

    KLPushButton* m_pNameBtn = nullptr;
    QLineEdit* m_pEdit = nullptr;
    int m_nType = 0;                  // 0 element row, 1 colour row
    QString m_strLabelName;
    bool m_bEditable = true;
    bool m_bItemEnabled = true;       // enabled state after an edit
};
