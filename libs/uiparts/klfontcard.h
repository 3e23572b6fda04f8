#pragma once

#include "uiparts_global.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>

namespace Ui {
class KLFontCard;
}

namespace Kalvo {

// One card of the font library browser: a preview picture, the font's name,
// a price tag, a favourite toggle and a Default mark. A click toggles its
// selection, shown as a teal border. Only the user's clicks emit the change
// signals; the owner's setters emit nothing.
class UIPARTS_EXPORT KLFontCard : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool fontCollected READ isFontCollected WRITE setFontCollected NOTIFY fontCollectedChanged)
    Q_PROPERTY(bool fontSelected READ isFontSelected WRITE setFontSelected NOTIFY fontSelectedChanged)

public:
    explicit KLFontCard(QWidget* parent = nullptr);
    ~KLFontCard() override;

    void setFontId(QString id);
    QString getFontId() const;
    // Cut to 170 pixels; the full name becomes the tooltip when cut.
    void setFontName(QString name);
    // Free, or the price behind its currency sign; struck out when both flags are set.
    void setFontPrice(bool isFree, double price, QString currency, bool discounted, bool showOriginal);
    void setFontPriceText(QString text, bool discounted, bool showOriginal);
    void setFontThumbnail(QString path);
    void setFontThumbnail(QPixmap picture);
    void setFontCollected(bool collected);
    bool isFontCollected() const;
    void setFontSelected(bool selected);
    bool isFontSelected() const;
    void setFontSelectedReal(bool selected);
    bool isFontSelectedReal() const;
    void setAsDefaultFont(bool isDefault);
    bool isDefaultFont();

signals:
    void fontCollectedChanged(bool collected);
    void fontSelectedChanged(bool selected);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void on_btnChangeCollect_clicked();

private:
    void showPrice(const QString& text, bool strikeOut);

    Ui::KLFontCard* ui;
    QString m_fontId;
    bool m_default = false;
    bool m_collected = false;
    bool m_selected = false;
    bool m_selectedReal = false;
    QStringList m_backgrounds;
};

}
