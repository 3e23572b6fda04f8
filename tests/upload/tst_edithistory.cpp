/*
 * Checks that an edit history gives back the images and fields appended to it, whatever the order
 * of reading, while storing small edits as patches. Entries are built by painting on the previous
 * image, so neighbours differ in a small rectangle unless the size changes.
 */
#include "edithistory.h"
#include "testmain.h"

#include <QPainter>

namespace {

IMAGE_DATA withImage(const QImage& image, const QString& name)
{
    IMAGE_DATA data;
    data.name = name;
    data.curImage = image;
    return data;
}

// The image arrives by value and painting detaches it, so the caller's picture stays as it was.
QImage dotted(QImage image, const QRect& rect, const QColor& colour)
{
    QPainter painter(&image);
    painter.fillRect(rect, colour);
    return image;
}

}

class TestEditHistory : public QObject
{
    Q_OBJECT
private slots:
    void entriesComeBackWholeInAnyOrder()
    {
        QImage first(200, 100, QImage::Format_ARGB32);
        first.fill(Qt::white);
        const QImage second = dotted(first, QRect(10, 10, 5, 5), Qt::red);
        const QImage third = dotted(second, QRect(150, 80, 20, 10), Qt::transparent);
        QImage cropped(50, 40, QImage::Format_ARGB32);
        cropped.fill(Qt::blue);
        const QImage fifth = dotted(cropped, QRect(0, 0, 3, 3), Qt::green);
        // Covers small edits, a size change from 200x100 to 50x40, and a final duplicate that must
        // still count as an entry.
        const QList<QImage> images{first, second, third, cropped, fifth, fifth};
        // The byte limit below is 2 * 234 * 4 + 1024 = 2896, while one full 200x100 ARGB32 image
        // takes 80000.
        EditHistory history;
        for (int i = 0; i < images.size(); ++i)
            history.append(withImage(images.at(i), QString::number(i)));
        QCOMPARE(history.size(), images.size());
        for (int index : {0, 5, 2, 3, 1, 4, 0, 3, 5}) {
            const IMAGE_DATA entry = history.at(index);
            QCOMPARE(entry.curImage, images.at(index));
            QCOMPARE(entry.name, QString::number(index));
            QCOMPARE(history.fields(index).name, QString::number(index));
        }
        // Only the changed pixels are kept for the small edits.
        QVERIFY(history.patchBytes() < 2 * (5 * 5 + 20 * 10 + 3 * 3) * 4 + 1024);
    }

    void truncatingDropsTheLaterEntries()
    {
        QImage first(20, 20, QImage::Format_ARGB32);
        first.fill(Qt::white);
        const QImage second = dotted(first, QRect(1, 1, 2, 2), Qt::red);
        const QImage third = dotted(second, QRect(5, 5, 2, 2), Qt::red);
        const QImage other = dotted(first, QRect(10, 10, 2, 2), Qt::blue);
        EditHistory history;
        history.append(withImage(first, "a"));
        history.append(withImage(second, "b"));
        history.append(withImage(third, "c"));
        // Reading the last entry just before truncating ensures that nothing remembered from it
        // leaks into later reads.
        history.at(2);
        history.truncateAfter(0);
        history.append(withImage(other, "d"));
        QCOMPARE(history.size(), 2);
        QCOMPARE(history.at(1).curImage, other);
        QCOMPARE(history.at(0).curImage, first);
        QCOMPARE(history.at(1).curImage, other);
    }
};

FERROW_TEST_MAIN(TestEditHistory)
#include "tst_edithistory.moc"
