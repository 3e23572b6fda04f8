#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QString>

class QHBoxLayout;
class QLabel;
class QValidator;

// The value field's editor: no focus rectangle and no context menu (the
// event passes on to the parents).
class LineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit LineEdit(QWidget* parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// The program's all-purpose small button. The type given to the constructor
// picks the children and the sizing: icon and text buttons (1, 3, 8, 9, 24),
// menu rows (12, 13, 14), the option drop-down (16), numeric fields (19 with
// plus, minus and unit, 20 plain, 23 underlined) and the colour option (25).
// Type 0 stays a plain button. Values set from code are never reported; user
// steps and finished edits are reported with sig_valueChange.
class KLPushButton : public QPushButton
{
    Q_OBJECT
public:
    KLPushButton(QWidget* parent, int type);

    int buttonType() const { return m_type; }

    void setText(const QString& text);
    QString text() const;
    void setLeftText(const QString& text);
    void setRightText(const QString& text);
    void setUnitText(const QString& text);
    void setIconPath(const QString& path);
    QString iconPath() const { return m_iconPath; }
    void setIconSize(int width, int height);
    void setIconPixmap(const QString& path, const QSize& size);
    void setFontPixelSize(int pixels);
    void setAlignment(Qt::Alignment alignment);
    void setContentsMargins(int left, int top, int right, int bottom);
    void setMinWidth(int width);
    void setLabelPadding(int left, int top, int right, int bottom);

    void setValue(double value);
    double value() const { return m_value; }
    double inputValue() const;
    void setRange(double minimum, double maximum);
    void setMinimum(double minimum);
    void setSingleStep(double step);
    void setDecimals(int decimals);
    void setValidator(const QValidator* validator);
    void setTextInputMode(bool on);

    void setToolTipInfo(const QString& key, const QString& text, const QString& detail);
    // Where the hover tooltip goes: below the button (the default) or beside
    // its window (menu rows, whose tooltip must not cover the other rows).
    void setToolTipBesideWindow(bool beside) { m_toolTipBeside = beside; }
    bool toolTipBesideWindow() const { return m_toolTipBeside; }
    // The text given first to setToolTipInfo, and the detail given last (the
    // tooltip's animation, when it names a picture).
    QString toolTipInfo() const { return m_toolTipKey; }
    QString toolTipDetail() const { return m_toolTipDetail; }
    void showToolTip();
    void hideGlobalToolTip();

    // The toggle flag a checkable button passes with clicked (flipped by each press).
    void setToggled(bool on) { m_toggled = on; }
    bool isToggled() const { return m_toggled; }

    void setDistortNumber(int number);
    int distortNumber() const { return m_distortNumber; }
    void setCurveValue(int value);
    int curveValue() const { return m_curveValue; }
    void setTextCurvature(int curvature);
    int textCurvature() const { return m_textCurvature; }

    // Children, null where the type builds none.
    QLabel* iconLabel() const { return m_iconLabel; }
    QLabel* textLabel() const { return m_textLabel; }
    QLabel* leftLabel() const { return m_leftLabel; }
    QLabel* rightLabel() const { return m_rightLabel; }
    QLabel* unitLabel() const { return m_unitLabel; }
    LineEdit* valueEdit() const { return m_valueEdit; }
    QLabel* swatchLabel() const { return m_swatchLabel; }
    QPushButton* plusButton() const { return m_plusButton; }
    QPushButton* minusButton() const { return m_minusButton; }

signals:
    void sig_valueChange(double value, bool isClick);
    void hover();
    void leave();
    // Fires 10 ms after a press of any mouse button, with the class's own
    // toggle flag; hides QPushButton::clicked.
    void clicked(bool checked = false);
    void editingFinished(const QString& text);

public slots:
    void slot_spinboxEditingFinished();
    void slot_addValue();
    void slot_subValue();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initUI();
    void fitToText();
    void fitMenuRow();
    void ensureRowIcon();
    void step(double delta, bool up);
    void updateValueFieldWidth();
    QString formatted(double value) const;
    int marginsWidth() const;
    int marginsHeight() const;

    QHBoxLayout* m_mainLayout = nullptr;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QLabel* m_leftLabel = nullptr;
    QLabel* m_rightLabel = nullptr;
    QLabel* m_unitLabel = nullptr;
    LineEdit* m_valueEdit = nullptr;
    QLabel* m_swatchLabel = nullptr;
    QPushButton* m_plusButton = nullptr;
    QPushButton* m_minusButton = nullptr;
    int m_type = 0;
    double m_value = 0;
    double m_step = 0;
    double m_minimum = 0;
    double m_maximum = 0;
    int m_decimals = 0;
    QString m_iconPath;
    QSize m_iconSize;
    QString m_toolTipText;
    QString m_toolTipKey;
    QString m_toolTipDetail;
    bool m_toolTipBeside = false;
    bool m_textInputMode = false;
    bool m_toggled = false;
    int m_minWidth = 0;
    int m_textCurvature = 0;
    int m_distortNumber = -1;
    int m_curveValue = 0;
};
