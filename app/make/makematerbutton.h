#pragma once

#include "materinfo.h"

#include <QFrame>

class QLabel;
class QPushButton;

// The card-shaped button of one material in the older material panels: its
// names, a checked look after a press (compatible materials only), and in
// the single-row layout a bookmark star that reports bookmark requests.
class MakeMaterButton : public QFrame
{
    Q_OBJECT
public:
    // layout 0: type over name; any other value: name and star in one row.
    MakeMaterButton(QWidget* parent, int layout, bool compact);

    void setTypeText(const QString& text);
    void setText(const QString& text);
    QString text() const { return m_text; }
    // 0 a material with star, 1 without, 2 an entry that opens more.
    void setIndex(int index) { m_index = index; }
    int index() const { return m_index; }
    void setMaterial(const MATER_INFO& info);
    MATER_INFO material() const { return m_material; }
    // Kind 2 keeps its state.
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void setStoreState(bool state);
    void setStoreHidden(bool hidden);

    QLabel* typeLabel() const { return m_typeLabel; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QPushButton* starButton() const { return m_star; }
    // The icon the star shows.
    QString starIcon() const { return m_starIcon; }
    // The fill the next paint uses (non-compact look).
    QColor fillColour() const;

signals:
    void sig_materChecked(QString key, MATER_INFO info);
    void sig_materStore(MATER_INFO info, bool state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setStarIcon(const QString& path);
    void onStarClicked();

    QString m_typeText;
    QString m_text;
    QLabel* m_typeLabel = nullptr;
    QPushButton* m_star = nullptr;
    QLabel* m_nameLabel = nullptr;
    bool m_checked = false;
    bool m_hovered = false;
    bool m_starHidden = false;
    MATER_INFO m_material;
    int m_index = 0;
    int m_layout;
    bool m_compact;
    QString m_starIcon;
};
