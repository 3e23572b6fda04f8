#pragma once

#include "materinfo.h"
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// Turns a job's outline texts into plotter text off the GUI thread: one text
// per pen (each ending with the pen lifted) and one for the cut, with the
// number of plotter commands of each pass for progress.
class PLTDataParse : public QObject
{
    Q_OBJECT
public:
    explicit PLTDataParse(QObject* parent = nullptr);

public slots:
    void slot_parsePLTData(QMap<QString, QList<QString>> penPathData, QString cutPathData, MATER_INFO info);

signals:
    void sig_PLTData(QList<QString> penPLTDataList, QString cutPathPLTData, int pointCount,
                     QList<int> pathPTCountList);

private:
    MATER_INFO m_info;
    QMap<QString, QList<QString>> m_penPathData;
    QString m_cutPathData;
    QList<QString> m_penPLTData;
    QString m_cutPLTData;
    int m_pointCount = 0;
    QList<int> m_passCounts;
};
