// The phone server alone, showing a race in full swing, for phone_rate to measure. It takes a free port, prints it
// and runs until its standard input ends.

#include "phone/phone_server.h"

#include <cstdio>

using namespace kestrovane;

int main() {
    static PhoneHub hub;
    if (!startPhoneServer(hub, 0)) {
        return 1;
    }
    publishSnapshot(hub, {.players = 4,
                          .boats = {{{1, "", "", 1200, 0, 83.34F, 0},
                                     {2, "BOOST", "Draft", 1150, 61, 0, 412},
                                     {3, "SHIELD", "Airborne", 1096, 54, 0, 0},
                                     {4, "", "Hit", 987, 23, 0, 75}}},
                          .length = 1200,
                          .time = 84.27F,
                          .phaseText = PhaseText("racing")});
    while (std::getchar() != EOF) {
    }
    stopPhoneServer(hub);
}
