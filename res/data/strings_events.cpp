// The corporate events: for event e, string e * 10 holds the reputation change, + 1 the fixed charge
// in thousands of dollars, + 2 the charge as a percentage of the book equity, + 3 the insurance
// bits (4 interruption, 2 property, 1 liability) and + 4 the headline after the company name.
#include <iterator>

#include "platform/resource.h"

namespace {

const StringResource eventStrings[] = {
    {1280, "50"}, {1281, "0"}, {1282, "0"}, {1283, "0"},
    {1284, "PRODUCTS CONSIDERED THE LATEST RAGE."},
    {1290, "-20"}, {1291, "100"}, {1292, "10"}, {1293, "1"},
    {1294, "NAMED IN RACE DISCRIMINATION CASE."},
    {1300, "-40"}, {1301, "2500"}, {1302, "30"}, {1303, "1"},
    {1304, "RESPONSIBLE FOR THE DEATHS OF 20 PEOPLE!"},
    {1310, "-45"}, {1311, "250"}, {1312, "25"}, {1313, "2"},
    {1314, "PRODUCTS ORDERED RECALLED BY GOVERNMENT."},
    {1320, "45"}, {1321, "0"}, {1322, "0"}, {1323, "0"},
    {1324, "NAMED COMPANY OF THE YEAR!"},
    {1330, "-25"}, {1331, "250"}, {1332, "9"}, {1333, "1"},
    {1334, "EMPLOYEES HURT ON THE JOB."},
    {1340, "-15"}, {1341, "1000"}, {1342, "10"}, {1343, "0"},
    {1344, "STOCKHOLDERS SUE DIRECTORS FOR INSIDER TRADING!"},
    {1350, "-29"}, {1351, "75"}, {1352, "5"}, {1353, "1"},
    {1354, "EXECUTIVE NAMED IN SEXUAL HARRASMENT SUIT!"},
    {1360, "-30"}, {1361, "250"}, {1362, "5"}, {1363, "1"},
    {1364, "FACTORIES ARE GUILTY OF ENVIRONMENTAL VIOLATIONS!"},
    {10000, "-25"}, {10001, "400"}, {10002, "1"}, {10003, "7"},
    {10004, "HIT BY DISGRUNTLED WORKER - EMPLOYEES KILLED."},
    {10010, "-10"}, {10011, "250"}, {10012, "10"}, {10013, "7"},
    {10014, "BUILDINGS ABLAZE. DAMAGE ESTIMATED IN MILLIONS."},
};

}  // namespace

void registerStringsEvents() {
    registerStrings(eventStrings, std::size(eventStrings));
}
