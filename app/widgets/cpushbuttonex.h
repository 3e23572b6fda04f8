#pragma once

#include <QPushButton>
#include <QString>

class QHBoxLayout;
class QLabel;

// A flat button with an icon and a text side by side that restyles itself on
// enter, leave, press and release from three icons (normal, hover, active),
// three text colours and, for the filled kind (type 1), three backgrounds.
// Every press toggles the chosen flag and reports clientSizeChangeByDrag(true),
// every release (false); a press while the button shows a resize cursor is
// kept from the base button, so no click follows.
class CPushButtonEx : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool bChoosed READ isChoosed WRITE setChoosed)
public:
    explicit CPushButtonEx(QWidget* parent = nullptr);

    void setIconDir(const QString& dir);
    // Up to three file names separated by ";": normal, hover, active.
    void setIcons(const QString& icons);
    void setText(const QString& text);
    void setTextColor(const QString& color);
    void setHoverTextColor(const QString& color);
    void setActiveTextColor(const QString& color);
    void setBackgroundColors(const QString& normal, const QString& hover, const QString& active);
    void setButtonType(int type);
    // 1: the state backgrounds are painted (the filled kind).
    void setBackgroundMode(int mode);
    void setContentsMargins(int left, int top, int right, int bottom);
    void setSpacing(int spacing);
    void setActive(bool active);
    bool isActive() const { return m_bActive; }
    bool isChoosed() const { return m_bChoosed; }
    void setChoosed(bool choosed);
    void setIconSize(const QSize& size);
    void setCheckable(bool checkable);
    void setTextStyleColor(const QString& color);
    void setTextFontFamily(const QString& family);
    void setTextFontSize(int size);
    void setTextFontWeight(int weight);

    QString normalIcon() const { return m_strNormalIcon; }
    QString hoverIcon() const { return m_strHoverIcon; }
    QString activeIcon() const { return m_strActiveIcon; }
    QLabel* iconLabel() const { return m_pIconLabel; }
    QLabel* textLabel() const { return m_pTextLabel; }

signals:
    void mannualClicked();
    void clientSizeChangeByDrag(bool bPress);

public slots:
    void onManualClicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void applyTextColor(const QString& color);
    void showLook(const QString& color, const QString& icon);
    void showHoverLook();
    void showPressedLook();
    void showIcon(const QString& path);
    void applyBackground(const QString& color);
    void appendTextStyle(const QString& rule);

    QString m_strIconDir;
    QString m_strNormalIcon;
    QString m_strHoverIcon;
    QString m_strActiveIcon;
    QString m_strNormalTextColor;
    QString m_strHoverTextColor;
    QString m_strActiveTextColor;
    QString m_strNormalBgColor;
    QString m_strHoverBgColor;
    QString m_strActiveBgColor;
    int m_spacing = 0;
    QHBoxLayout* m_pLayout = nullptr;
    QLabel* m_pIconLabel = nullptr;
    QLabel* m_pTextLabel = nullptr;
    bool m_bCheckable = false;
    bool m_bChoosed = false;
    bool m_bActive = false;
    int m_type = 0;
    // The text label's style sheet without the state colour, and that colour:
    // the colour rule is kept last and replaced, not piled up per event.
    QString m_textStyle;
    QString m_stateColor;
};
