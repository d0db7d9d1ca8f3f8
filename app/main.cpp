#include "ui/orvanta_app.h"

int main(int argc, char* argv[]) {
    orvanta::OrvantaApplication application(argc, argv);
    orvanta::OrvantaApp windows;
    return application.exec();
}
