#include "cuploadnamewidget.h"

#include "cglobalnotifycenter.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 660;
constexpr int kHeight = 388;

QString buttonStyle()
{
    const QString tmpl = QStringLiteral(
        "QPushButton:%1{font-family:%2;font-size:%3px;font-weight:%4;color:%5;background-color:%6;border-radius:%7px;}");
    return tmpl.arg(QStringLiteral("!enabled"), QStringLiteral("SimSun")).arg(18).arg(400)
               .arg(QStringLiteral("#FFFFFF"), QStringLiteral("#CCCCCC")).arg(22)
           + tmpl.arg(QStringLiteral("enabled"), QStringLiteral("SimSun")).arg(18).arg(400)
               .arg(QStringLiteral("#FFFFFF"), QStringLiteral("#0078D6")).arg(22);
}

} // namespace

CUploadNameWidget::CUploadNameWidget(const Texts& texts, QWidget* parent)
    : QWidget(parent)
    , m_saveText(texts.save)
{
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setMouseTracking(true);
    initUI(texts);
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](QSize) { centerInParent(); });
}

CUploadNameWidget::~CUploadNameWidget() = default;

void CUploadNameWidget::initUI(const Texts& texts)
{
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 12, 0, 12);
    mainLayout->setSpacing(0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(12, 0, 12, 0);
    auto* title = new QLabel(texts.title, this);
    title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    title->setStyleSheet(QStringLiteral("font-size:24px;font-weight:400;color:#252A33;"));
    titleRow->addStretch();
    titleRow->addWidget(title);
    titleRow->addStretch();
    mainLayout->addLayout(titleRow);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFixedSize(kWidth, 1);
    line->setStyleSheet(QStringLiteral("QFrame{border:1px solid #F4F4F4;background-color:#F4F4F4;min-height:0px;}"));
    mainLayout->addSpacing(0);
    mainLayout->addWidget(line);

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setFixedSize(439, 46);
    m_nameEdit->setPlaceholderText(texts.placeholder);
    m_nameEdit->setStyleSheet(
        QStringLiteral("border:1px solid %1;border-radius:%2px;").arg(QStringLiteral("#252A33")).arg(4)
        + QStringLiteral("font-size:18px;font-weight:400;color:#252A33;"));
    m_nameEdit->setTextMargins(21, 4, 0, 4);
    mainLayout->addSpacing(46);
    mainLayout->addWidget(m_nameEdit, 0, Qt::AlignHCenter);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(120);
    buttonRow->setContentsMargins(20, 0, 20, 20);
    m_cancelBtn = new QPushButton(texts.cancel, this);
    m_saveBtn = new QPushButton(texts.save, this);
    for (QPushButton* button : {m_cancelBtn, m_saveBtn}) {
        button->setFixedSize(160, 46);
        button->setStyleSheet(buttonStyle());
    }
    m_saveBtn->setEnabled(false);
    buttonRow->addStretch();
    buttonRow->addWidget(m_cancelBtn);
    buttonRow->addWidget(m_saveBtn);
    buttonRow->addStretch();
    mainLayout->addSpacing(86);
    mainLayout->addLayout(buttonRow);
    mainLayout->addStretch();

    connect(m_cancelBtn, &QPushButton::clicked, this, &CUploadNameWidget::onCloseBtnClicked);
    connect(m_saveBtn, &QPushButton::clicked, this, &CUploadNameWidget::onSaveBtnClicked);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &CUploadNameWidget::updateSaveButton);
}

void CUploadNameWidget::setProjectName(QString name)
{
    m_nameEdit->setText(name);
}

void CUploadNameWidget::centerInParent()
{
    QRect area;
    if (QWidget* parent = parentWidget())
        area = QRect(isWindow() ? parent->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0), parent->size());
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->geometry();
    else
        return;
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

// A running request keeps Save locked whatever is typed, so one window never
// starts a second upload of the same design.
void CUploadNameWidget::updateSaveButton()
{
    m_saveBtn->setEnabled(!m_requestRunning && !m_nameEdit->text().isEmpty());
}

void CUploadNameWidget::onSaveBtnClicked()
{
    if (m_requestRunning)
        return;
    m_requestRunning = true;
    updateSaveButton();
    emitSave(true, m_nameEdit->text());
}

void CUploadNameWidget::onResetSaveStated()
{
    m_requestRunning = false;
    m_saveBtn->setText(m_saveText);
    updateSaveButton();
}

void CUploadNameWidget::onCloseBtnClicked()
{
    close();
    emit closeBtnClicked();
}

void CUploadNameWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 255));
    painter.drawRoundedRect(rect(), 16, 16);
    painter.end();
    QWidget::paintEvent(event);
}
