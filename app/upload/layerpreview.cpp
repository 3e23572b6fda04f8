#include "layerpreview.h"
#include "imageprocess.h"

#include <QFile>

QImage renderLayerPreview(const IMAGE_DATA& data)
{
    QByteArray text;
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text += QStringLiteral("<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">\n")
                .arg(data.curImage.width())
                .arg(data.curImage.height())
                .toUtf8();
    text += data.svgData + "\n";
    text += "</svg>\n";
    QFile file(ImageProcess::workDir() + QStringLiteral("/buttonLayer.svg"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write(text);
    // Rendered from the text itself, so a file another button rewrote in
    // the meantime never shows here.
    return ImageProcess::renderOwnSvg(text);
}

QString twoDigitNumber(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}
