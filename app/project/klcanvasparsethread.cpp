#include "klcanvasparsethread.h"

#include "sharedmetatypes.h"

KLCanvasParseThread::KLCanvasParseThread(QObject* parent)
    : QObject(parent)
{
}

KLCanvasParseThread::~KLCanvasParseThread() = default;

void KLCanvasParseThread::registerMetaTypes()
{
    registerSharedMetaTypes();
    qRegisterMetaType<ProjectJsonInfo>("ProjectJsonInfo");
    qRegisterMetaType<QList<QSharedPointer<Node_JSON> > >("QList<QSharedPointer<Node_JSON> >");
    qRegisterMetaType<ProjectType>("ProjectType");
    qRegisterMetaType<QSharedPointer<Node_JSON> >("QSharedPointer<Node_JSON>");
    qRegisterMetaType<QList<ELEMENT_DATA> >("QList<ELEMENT_DATA>");
    qRegisterMetaType<MaterialType>("MaterialType");
}

bool KLCanvasParseThread::parseProjectJson(const QByteArray&, const QString&, ProjectType, const QString&,
                                           const QString&)
{
    emit sig_parseDataErr();
    return false;
}

bool KLCanvasParseThread::parsePhraseJson(const QByteArray&, const QString&, ProjectType, const QString&)
{
    emit sig_parseDataErr();
    return false;
}

void KLCanvasParseThread::onQueryFileByFontId(const QByteArray&, const QString&)
{
    emit sig_parseDataErr();
}

bool KLCanvasParseThread::checkUpdateInfo(const QString&, const QString&, QString&, QString& fontFolder)
{
    fontFolder.clear();
    return false;
}

void KLCanvasParseThread::slot_parseProjectJson(QString, QString, QString, ProjectType, QString, bool)
{
    emit sig_parseDataErr();
}

void KLCanvasParseThread::slot_parsePhraseJson(QString, QString, QString, ProjectType)
{
    emit sig_parseDataErr();
}

void KLCanvasParseThread::slot_parseFontJson(QString, QString, QString)
{
    emit sig_parseDataErr();
}

void KLCanvasParseThread::slot_downloadShapeData(QString materialId, MaterialType materialType, QString,
                                                 QString name)
{
    emit sig_addSVGShapeData(QByteArray(), name, materialId, materialType);
}

void KLCanvasParseThread::slot_downloadImageData(QString materialId, MaterialType materialType, QString,
                                                 QString name)
{
    emit sig_imageDatas(QByteArray(), name, materialId, materialType);
}

void KLCanvasParseThread::slot_downloadFontData(QString, QString fontId, QString fontName, QString fontStyleName)
{
    emit sig_fontDatas(QByteArray(), fontId, fontName, fontStyleName);
}
