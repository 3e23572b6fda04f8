#include "klsavetipdialog.h"

#include "cglobalnotifycenter.h"
#include "savedialogparts.h"

#include "klbutton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KLSaveTipDialog::KLSaveTipDialog(QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);

    m_btnCancel->setObjectName(QStringLiteral("SECOND_BTN_SMALL"));
    m_btnOne->setObjectName(QStringLiteral("SECOND_BTN_SMALL"));
    m_btnTwo->setObjectName(QStringLiteral("FIRST_BTN_SMALL"));

    Kalvo::KLButton* close = SaveDialogParts::makeCloseButton(this, 20, tr("cut_CommClose"));
    connect(close, &QPushButton::clicked, this, &KLSaveTipDialog::on_btnCancel_clicked);
    m_titleRow->addWidget(close);

    connect(m_btnOne, &QPushButton::clicked, this, &KLSaveTipDialog::closeWindowButtonOne);
    connect(m_btnTwo, &QPushButton::clicked, this, &KLSaveTipDialog::closeWindowButtonTwo);

    setType(1);
    activateWindow();
    // The question travels with the main window.
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowMovePos, this,
            [this](int dx, int dy) { move(pos() + QPoint(dx, dy)); });
}

KLSaveTipDialog::~KLSaveTipDialog() = default;

void KLSaveTipDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("KLSaveTipDialog"));
    resize(562, 195);
    setWindowTitle(QStringLiteral("Form"));

    QWidget* card = nullptr;
    QVBoxLayout* verticalLayout = SaveDialogParts::buildCard(this, card);
    card->setFixedSize(538, 171);

    m_titleRow = new QHBoxLayout;
    m_titleRow->setObjectName(QStringLiteral("horizontalLayoutTitle"));
    m_titleRow->setSpacing(0);
    m_labTitle = SaveDialogParts::makeTitle(card, QStringLiteral("labTitle"), QStringLiteral("Title"));
    m_titleRow->addWidget(m_labTitle);
    m_titleRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(m_titleRow);
    verticalLayout->addSpacerItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* contentRow = new QHBoxLayout;
    contentRow->setObjectName(QStringLiteral("horizontalLayoutName"));
    contentRow->setSpacing(0);
    m_labContent = new QLabel(QStringLiteral("Content"), card);
    m_labContent->setObjectName(QStringLiteral("labContent"));
    m_labContent->setFixedHeight(50);
    m_labContent->setWordWrap(true);
    m_labContent->setStyleSheet(QStringLiteral("font-size:14px;color:#3D3D3D;"));
    contentRow->addWidget(m_labContent);
    verticalLayout->addLayout(contentRow);
    verticalLayout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    buttonRow->setSpacing(0);
    buttonRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnCancel = SaveDialogParts::makeSmallButton(card, QStringLiteral("btnCancel"), tr("cut_CommCancel"), 80, 65535);
    buttonRow->addWidget(m_btnCancel);
    buttonRow->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_btnOne = SaveDialogParts::makeSmallButton(card, QStringLiteral("btnOne"), QStringLiteral("Button1"), 108, 65535);
    buttonRow->addWidget(m_btnOne);
    buttonRow->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_btnTwo = SaveDialogParts::makeSmallButton(card, QStringLiteral("btnTwo"), QStringLiteral("Button2"), 108, 65535);
    buttonRow->addWidget(m_btnTwo);
    verticalLayout->addLayout(buttonRow);

    QMetaObject::connectSlotsByName(this);
}

void KLSaveTipDialog::setType(int type)
{
    // Title, text, first choice, second choice of types 1 and 2.
    static const char* const kTexts[2][4] = {
        {QT_TR_NOOP("cut_CommPrompt"), QT_TR_NOOP("cut_ReplaceOldSameProject"), QT_TR_NOOP("cut_CreateCopy"),
         QT_TR_NOOP("cut_Replace")},
        {QT_TR_NOOP("cut_SaveFailed"), QT_TR_NOOP("cut_SaveFailedMsg"), QT_TR_NOOP("cut_SaveAgain"),
         QT_TR_NOOP("cut_ContinueToClose")},
    };
    m_type = type;
    if (type != 1 && type != 2)
        return;
    const char* const* texts = kTexts[type - 1];
    m_labTitle->setText(tr(texts[0]));
    m_labContent->setText(tr(texts[1]));
    m_btnOne->setText(tr(texts[2]));
    m_btnTwo->setText(tr(texts[3]));
}

void KLSaveTipDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        on_btnCancel_clicked();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Swallowed: no default button may answer the question.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void KLSaveTipDialog::on_btnCancel_clicked()
{
    emit closeWindowWithCancel();
}
