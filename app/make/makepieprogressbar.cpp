/*
 * Puts a pie gauge above a row of completed, unload and stop buttons and turns their clicks into
 * signals. toggleStop flips the running state, which setCompleted leaves alone and restart sets
 * back to running. The range, value and style methods pass straight through to the gauge.
 */
#include "makepieprogressbar.h"
#include "pieprogressbar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

MakePieProgressBar::MakePieProgressBar(QWidget* parent, int style)
    : QWidget(parent)
    , m_style(style)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 20);
    m_gauge = new PieProgressBar(this, m_style);
    column->addWidget(m_gauge, 2);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    // Stretch 2 to 1: the gauge gets about two thirds of the spare height.
    column->addLayout(row, 1);

    m_ok = new QPushButton(tr("cut_Completed"), this);
    m_ok->setObjectName(QStringLiteral("MAKE_OK_PB"));
    m_ok->setFixedWidth(320);
    // This button and the unload one start hidden, so a new bar offers just stop.
    m_ok->hide();
    m_unload = new QPushButton(tr("cut_Unload"), this);
    m_unload->setFixedWidth(120);
    m_unload->setStyleSheet(QStringLiteral("font-size: 14px;background:none;color:#0078D6;border:1px solid "
                                           "#0078D6;border-radius:20px;height:40px;"));
    m_unload->hide();
    m_stop = new QPushButton(tr("cut_Stop"), this);
    m_stop->setObjectName(QStringLiteral("MAKE_OK_PB"));
    m_stop->setFixedWidth(120);
    // Hidden buttons take no room in the layout, so the stretches on both sides keep the visible
    // ones centred.
    row->addStretch();
    row->addWidget(m_ok);
    row->addWidget(m_unload);
    row->addWidget(m_stop);
    row->addStretch();

    connect(m_ok, &QPushButton::clicked, this, &MakePieProgressBar::sig_okClicked);
    connect(m_unload, &QPushButton::clicked, this, &MakePieProgressBar::sig_unload);
    connect(m_stop, &QPushButton::clicked, this, &MakePieProgressBar::toggleStop);
}

// The state flips before the signal, so sig_stop carries the new state: the first press after
// restart() sends false, the next true. Unload shows just while stopped.
void MakePieProgressBar::toggleStop()
{
    m_running = !m_running;
    m_stop->setText(m_running ? tr("cut_Stop") : tr("cut_Start"));
    m_unload->setVisible(!m_running);
    emit sig_stop(m_running);
}

void MakePieProgressBar::setCompleted(bool done)
{
    m_ok->setVisible(done);
    m_stop->setVisible(!done);
    m_unload->setVisible(!done);
}

// Resets the buttons and the running state without emitting sig_stop; the gauge keeps its value,
// so the caller sets that itself.
void MakePieProgressBar::restart()
{
    m_ok->hide();
    m_stop->setText(tr("cut_Stop"));
    m_stop->show();
    m_running = true;
    m_unload->hide();
}

// The setters rely on the gauge made in the constructor.
void MakePieProgressBar::setRange(int minimum, int maximum) { m_gauge->setRange(minimum, maximum); }
void MakePieProgressBar::setMinimum(int minimum) { m_gauge->setMinimum(minimum); }
void MakePieProgressBar::setMaximum(int maximum) { m_gauge->setMaximum(maximum); }
void MakePieProgressBar::setValue(int value) { m_gauge->setValue(value); }
// Without a gauge the getters answer 0.
int MakePieProgressBar::value() const { return m_gauge ? m_gauge->value() : 0; }
int MakePieProgressBar::maximum() const { return m_gauge ? m_gauge->maximum() : 0; }
void MakePieProgressBar::setStartAngle(double angle) { m_gauge->setStartAngle(angle); }
void MakePieProgressBar::setBackgroundPenWidth(double width) { m_gauge->setBackgroundPenWidth(width); }
void MakePieProgressBar::setSectorPenWidth(double width) { m_gauge->setSectorPenWidth(width); }
void MakePieProgressBar::setDecimals(int decimals) { m_gauge->setDecimals(decimals); }
void MakePieProgressBar::setPieStyle(int style) { m_gauge->setPieStyle(style); }
