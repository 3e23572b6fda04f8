#pragma once

#include <QFrame>

class QLabel;
class QMovie;
class QPushButton;

// The calibration wizard's message popup: a dark mask over the main window
// with a white card (title, optional animation and text, up to two buttons,
// a close cross). It only reports which control was used; each of them and
// Escape close it, and closing deletes it.
class KLCalibraWarningWidget : public QFrame
{
    Q_OBJECT
public:
    explicit KLCalibraWarningWidget(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // Shows the text label with the text.
    void setContent(const QString& content);
    // Plays the animation, scaled to 320 x 180, above the text.
    void setMovie(const QString& file);
    void setContentMinimumSize(int width, int height);
    // Shows the second button with the text.
    void setSecondButtonText(const QString& text);
    void setFirstButtonText(const QString& text);

    QFrame* card() const { return m_card; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* movieLabel() const { return m_movieLabel; }
    QLabel* contentLabel() const { return m_content; }
    QPushButton* firstButton() const { return m_first; }
    QPushButton* secondButton() const { return m_second; }
    QPushButton* closeButton() const { return m_close; }

signals:
    void sig_I_know();
    void sig_cancel();
    void sig_close();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeCard(bool fitCard);

    QFrame* m_card = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_movieLabel = nullptr;
    QLabel* m_content = nullptr;
    QPushButton* m_second = nullptr;
    QPushButton* m_first = nullptr;
    QPushButton* m_close = nullptr;
    QMovie* m_movie = nullptr;
};
