/*
 * Builds the help text of the command line, covering both the options and the commands read while
 * the app runs, and returns it as a string without printing it.
 */
#include <string>

#include "app/runner.h"

namespace app {

std::string usage() {
  // The compiler joins these literals into one string, so a line break in the output exists only
  // where \n is written. The defaults quoted here, such as port 175 or the 20 and 60 seconds, are
  // plain text and are not read from the options, so a default changed elsewhere has to be changed
  // here too.
  return "usage: zelto [options]\n"
         "  Runs the app. Without --window it reads commands, one a line, from standard input (or\n"
         "  --script FILE) and prints plain lines; with --window it shows the app in a window on the\n"
         "  wall clock and still reads the same commands.\n"
         "options:\n"
         "  --window        open a resizable window (mouse, touch, keys, sound, microphone)\n"
         "  --script FILE   read the commands from FILE\n"
         "  --data DIR      private folder: preferences, secrets, files (default zelto-data)\n"
         "  --host NAME     the school web service (default 127.0.0.1)\n"
         "  --port N        its port (default 175)\n"
         "  --ca FILE       certificate authority for the service\n"
         "  --probe URL     the reachability probe's address\n"
         "  --scene NAME    start at this scene (stored under \"CenaChamada\")\n"
         "  --realtime      follow the wall clock\n"
         "  --connect-timeout SECONDS, --stall-timeout SECONDS\n"
         "                  how long a connection may take to come up (20) or stay silent (60)\n"
         "  --vault         keep passwords in the file vault even where a Secret Service answers\n"
         "  --verbose       echo the debug log to standard error\n"
         "  --help          print this and stop\n"
         "commands:\n"
         "  screen | scenes | tap NAME | tap X Y | drag NAME NAME | type NAME TEXT | key KEY\n"
         "  wait SECONDS | shot FILE.png [W H] | prefs [KEY] | http [N] | log [N] | quit\n";
}

}  // namespace app
