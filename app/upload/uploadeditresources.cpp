// The edit canvas's and tool strip's pictures (images/uploadedit.qrc).
#include <QtGlobal>

static void initUploadEditQrc()
{
    Q_INIT_RESOURCE(uploadedit);
}

// Registers the pictures once; the widgets call it before they load one.
void initUploadEditResources()
{
    static const bool done = (initUploadEditQrc(), true);
    Q_UNUSED(done);
}
