// A window that drags the files named on its command line, for the end-to-end test: press the
// mouse in it and move out, and the files travel as a real drag. It stays until it is ended,
// since the target asks it for the files after the drop.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <cstdio>

class DragSource : public QWidget {
public:
    explicit DragSource(QList<QUrl> urls) : m_urls(std::move(urls)) {
        setWindowTitle(QStringLiteral("Quarn drag source"));
        resize(120, 120);
    }

protected:
    void mousePressEvent(QMouseEvent*) override { m_pressed = true; }
    void mouseMoveEvent(QMouseEvent*) override {
        if (!m_pressed)
            return;
        m_pressed = false;
        auto* data = new QMimeData;
        data->setUrls(m_urls);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        // What became of the drag, for the test to read: "dropped" when a target took it.
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        std::printf("%s\n", action == Qt::CopyAction ? "dropped" : "not dropped");
        std::fflush(stdout);
    }

private:
    QList<QUrl> m_urls;
    bool m_pressed = false;
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QList<QUrl> urls;
    for (int i = 1; i < argc; ++i)
        urls << QUrl::fromUserInput(QString::fromLocal8Bit(argv[i]));
    DragSource source(urls);
    source.move(20, 20);
    source.show();
    return application.exec();
}
