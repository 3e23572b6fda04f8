#include "klstartuppage.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

// The page's widgets, named as the style sheet addresses them.
struct KLStartupPageForm
{
    QGridLayout* gridLayout_2 = nullptr;
    QFrame* frame = nullptr;
    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QLabel* version_label = nullptr;
    QLabel* checking_label = nullptr;

    void setupUi(QWidget* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("KLStartupPage"));
        page->resize(783, 544);
        gridLayout_2 = new QGridLayout(page);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setContentsMargins(0, 0, 0, 0);
        frame = new QFrame(page);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        gridLayout = new QGridLayout(frame);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        verticalLayout_3 = new QVBoxLayout;
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        verticalLayout_2 = new QVBoxLayout;
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(16);
        verticalLayout = new QVBoxLayout;
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(24);

        QFont font;
        font.setPointSize(24);
        label = new QLabel(frame);
        label->setObjectName(QStringLiteral("label"));
        label->setMinimumSize(176, 48);
        label->setMaximumSize(176, 48);
        label->setPixmap(QPixmap(QStringLiteral(":/images/mainpage/Ferrow_logo.png")));
        verticalLayout->addWidget(label, 0, Qt::AlignHCenter);
        version_label = new QLabel(frame);
        version_label->setObjectName(QStringLiteral("version_label"));
        version_label->setFont(font);
        version_label->setAlignment(Qt::AlignCenter);
        version_label->setWordWrap(true);
        verticalLayout->addWidget(version_label);
        verticalLayout_2->addLayout(verticalLayout);

        checking_label = new QLabel(frame);
        checking_label->setObjectName(QStringLiteral("checking_label"));
        checking_label->setFont(font);
        checking_label->setStyleSheet(QStringLiteral("QLabel { color: #464747; }"));
        checking_label->setAlignment(Qt::AlignCenter);
        checking_label->setWordWrap(true);
        verticalLayout_2->addWidget(checking_label);

        verticalLayout_3->addLayout(verticalLayout_2);
        verticalLayout_3->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        gridLayout->addLayout(verticalLayout_3, 0, 0);
        gridLayout_2->addWidget(frame, 0, 0);

        page->setWindowTitle(QCoreApplication::translate("KLStartupPage", "Ferrow"));
        label->setText(QString());
        version_label->setText(QStringLiteral("V1.2.0"));
        checking_label->setText(QCoreApplication::translate("KLStartupPage", "cut_Checkingupdate"));
    }
};

KLStartupPage::KLStartupPage(QWidget* parent)
    : QWidget(parent)
    , m_form(new KLStartupPageForm)
    , m_version(QStringLiteral("1.9.0"))
{
    m_form->setupUi(this);
    setWindowTitle(QStringLiteral("Ferrow"));
    m_form->frame->setObjectName(QStringLiteral("LAYER_FRAME_BK"));
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("KLStartupPage {  background: transparent;  border: none;}"
                                 "QFrame#LAYER_FRAME_BK {  background-color: #FFFFFF;  border: 1px solid #CDD0D9;}"));
    m_form->gridLayout_2->setContentsMargins(12, 12, 12, 18);

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 6);
    shadow->setBlurRadius(12);
    shadow->setColor(QColor(0, 0, 0, int(0.12 * 255 + 0.5)));
    m_form->frame->setGraphicsEffect(shadow);

    QFont font = m_form->version_label->font();
    font.setPixelSize(18);
    m_form->version_label->setFont(font);
    m_form->checking_label->setFont(font);
    m_form->version_label->setText(QStringLiteral("V ") + m_version);

    m_dotTimer = new QTimer(this);
    m_dotTimer->setInterval(500);
    connect(m_dotTimer, &QTimer::timeout, this, &KLStartupPage::stepDots);
}

KLStartupPage::~KLStartupPage()
{
    delete m_form;
}

void KLStartupPage::showCentered()
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(807, 574);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    show();
    raise();
    activateWindow();
}

void KLStartupPage::showEvent(QShowEvent* event)
{
    QTimer::singleShot(100, this, &KLStartupPage::slideCheckingLine);
    QWidget::showEvent(event);
}

void KLStartupPage::hideEvent(QHideEvent* event)
{
    if (m_dotTimer)
        m_dotTimer->stop();
    QWidget::hideEvent(event);
}

void KLStartupPage::slideCheckingLine()
{
    QLabel* line = m_form->checking_label;
    const QPoint laidOut = line->pos();
    line->move(laidOut.x(), line->parentWidget()->height());
    auto* slide = new QPropertyAnimation(line, "pos");
    slide->setDuration(1500);
    slide->setEasingCurve(QEasingCurve::OutQuad);
    slide->setStartValue(line->pos());
    slide->setEndValue(laidOut);
    connect(slide, &QPropertyAnimation::finished, this, [this] {
        if (m_dotTimer)
            m_dotTimer->start();
        QTimer::singleShot(1000, this, [this] {
            emit finished();
            emit sig_queryVersion();
        });
    });
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void KLStartupPage::stepDots()
{
    QString text = m_form->checking_label->text();
    if (text.endsWith(QLatin1String("...")))
        text.remove(QLatin1Char('.'));
    else
        text += QLatin1Char('.');
    m_form->checking_label->setText(text);
}
