// The smallest program of the quizzes' kind: a tab page with a label and a line edit, linked
// against the same static Qt with the same settings as the quiz programs. Its size is the part
// of theirs that Qt's configuration sets; the README gives both.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTabWidget tabs;
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Label")));
    layout->addWidget(new QLineEdit);
    tabs.addTab(page, QStringLiteral("Page"));
    tabs.show();
    return QApplication::exec();
}
