/*
 * Drives the scripted transport as a client would: a test registers canned replies, starts
 * requests, and sees them complete in poll(). The fixture holds the transport and a hand-set clock
 * that the transport reads through a callback, so delays are tested without waiting. Tests then
 * check the result on the request itself, the reply counters, or the log of what was started.
 */
#include "platform/net/http_scripted.h"

#include <gtest/gtest.h>

namespace {

using plat::HttpRequest;
using plat::HttpRequestPtr;
using plat::ScriptedTransport;

const std::string kCmd = "https://h:175/zeltoqesknew/ws/executa.aspx?comando=";

class Scripted : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda reads the member at each call, so a test moves time just by assigning `now`.
    t.setClock([this] { return now; });
  }
  HttpRequestPtr get(const std::string& url) {
    auto r = std::make_shared<HttpRequest>();
    r->method = "GET";
    r->url = url;
    t.start(r);
    return r;
  }
  // Starts a GET and returns its result after one poll.
  plat::HttpResult fetch(const std::string& url) {
    // One poll is enough for a reply without a delay. A delayed one would fail the expectation
    // below and hand back an unfinished result.
    auto r = get(url);
    t.poll();
    EXPECT_TRUE(r->done) << url;
    return r->result;
  }
  ScriptedTransport t;
  // Microseconds: a reply delayed by 0.5 seconds falls due at 500'000.
  int64_t now = 0;
};

TEST_F(Scripted, MatchesCommandParametersAndPath) {
  // Sticky replies: the most recent match wins, so the general one comes first.
  t.reply("login", {}, {.status = 400, .body = ScriptedTransport::page("0"), .sticky = true});
  // Registered after the general login reply, so it wins for usuario=ana, while usuario=bia does
  // not match it and falls back to the 400 above.
  t.reply("login", {{"usuario", "ana"}}, {.body = ScriptedTransport::page("ana#1"), .sticky = true});
  // The expected value is given decoded, although the request below carries it with %20 for the
  // spaces.
  t.reply("select", {{"select", "SELECT count(*) AS conta"}}, {.body = ScriptedTransport::page("1"), .sticky = true});
  t.replyPath("videos/modulo51/lista.txt", {.body = "a.mp4\nb.mp4", .sticky = true});
  struct Case {
    std::string url;
    long status;
    std::string error;
    std::string bodyPart;
  } cases[] = {
      {kCmd + "login&usuario=ana&senha=x", 200, "", "\"Label1\">ana#1<"},
      {kCmd + "login&usuario=%61na&senha=x", 200, "", "\"Label1\">ana#1<"},  // parameters compared decoded
      {kCmd + "login&usuario=bia&senha=x", 400, "400 Bad Request", "\"Label1\">0<"},
      {kCmd + "select&select=SELECT%20count(*)%20AS%20conta&campo=conta", 200, "", "\"Label1\">1<"},
      {"https://h:175/zeltoqesknew/videos/modulo51/lista.txt", 200, "", "b.mp4"},
      {"https://h:175/zeltoqesknew/videos/modulo52/lista.txt", 200, "", "\"Label1\">0<"},  // default
      {kCmd + "existe&usuario=ana", 200, "", "\"Label1\">0<"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto r = fetch(c.url);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.error, c.error);
    // An answer with an error status such as 400 is still an answer, so it fills `error` but is no
    // network failure.
    EXPECT_FALSE(r.networkFailure);
    EXPECT_NE(r.body.find(c.bodyPart), std::string::npos) << r.body;
  }
}

TEST_F(Scripted, CountedRepliesComeFirstAndInOrder) {
  t.reply("pegaDados", {}, {.body = "sticky-old", .sticky = true});
  t.reply("pegaDados", {}, {.body = "sticky-new", .sticky = true});
  // Neither sticky nor `times` is given, so this reply serves one request.
  t.reply("pegaDados", {}, {.body = "once"});
  t.reply("pegaDados", {}, {.body = "twice", .times = 2});
  // Sticky replies are not counted as unused: 1 for "once" plus 2 for "twice" gives 3.
  EXPECT_EQ(t.unusedReplies(), 3u);
  // The counted replies run out in the order they were registered. After that the newest sticky
  // one answers, and "sticky-old" is not reached.
  const char* expected[] = {"once", "twice", "twice", "sticky-new", "sticky-new"};
  for (const char* e : expected) EXPECT_EQ(fetch(kCmd + "pegaDados&vlr=x").body, e);
  EXPECT_EQ(t.unusedReplies(), 0u);
  // Counts requests by command, whichever reply served them.
  EXPECT_EQ(t.count("pegaDados"), 5u);
}

TEST_F(Scripted, FailuresAndDefault) {
  t.reply("a", {}, {.noAnswer = true});
  t.reply("b", {}, {.noAnswer = true, .errorText = "Could not resolve host: h"});
  // Without an errorText the error is built from the status, here "500 Internal Server Error"; the
  // next reply shows an explicit text taking its place.
  t.reply("c", {}, {.status = 500, .body = "oops"});
  t.reply("d", {}, {.status = 503, .errorText = "503 Busy"});
  // Serves command "e", for which no reply is registered.
  t.setDefault({.status = 404, .sticky = true});
  struct Case {
    const char* cmd;
    bool network;
    long status;
    const char* error;
    const char* body;
  } cases[] = {
      {"a", true, 0, "Could not connect to server", ""},
      {"b", true, 0, "Could not resolve host: h", ""},
      {"c", false, 500, "500 Internal Server Error", "oops"},
      {"d", false, 503, "503 Busy", ""},
      {"e", false, 404, "404 Not Found", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cmd);
    auto r = fetch(kCmd + c.cmd);
    EXPECT_EQ(r.networkFailure, c.network);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.body, c.body);
  }
}

TEST_F(Scripted, CompletesOnlyInPollAfterTheDelay) {
  t.reply("slow", {}, {.body = "late", .delaySeconds = 0.5});
  auto slow = get(kCmd + "slow");
  auto quick = get(kCmd + "quick");
  EXPECT_FALSE(quick->done);  // never inside start()
  t.poll();
  EXPECT_TRUE(quick->done);
  EXPECT_FALSE(slow->done);
  // One microsecond before the reply is due.
  now = 499'999;
  t.poll();
  EXPECT_FALSE(slow->done);
  // The due time itself counts as reached.
  now = 500'000;
  t.poll();
  EXPECT_TRUE(slow->done);
  EXPECT_EQ(slow->result.body, "late");
  EXPECT_EQ(t.pending(), 0u);
}

TEST_F(Scripted, CancelledRequestIsNeverCompleted) {
  auto r = get(kCmd + "x");
  // Cancelled between start and poll: the poll drops the request from the pending ones and leaves
  // `done` false.
  r->cancelled = true;
  t.poll();
  EXPECT_FALSE(r->done);
  EXPECT_EQ(t.pending(), 0u);
}

TEST_F(Scripted, LogMasksPasswords) {
  // The password holds an '&', sent as %26. Decoding the query before splitting it would cut the
  // value at "pa" and the reply would not match.
  t.reply("login", {{"senha", "pa&ss"}}, {.body = "matched"});
  EXPECT_EQ(fetch(kCmd + "login&usuario=ana%20b&senha=pa%26ss").body, "matched");  // matched on the real value
  auto post = std::make_shared<HttpRequest>();
  post->method = "POST";
  post->url = kCmd + "gravaAudio&id=7";
  post->formField = "audio";
  post->formValue = "UklGRg==";
  t.start(post);
  // Copies method and URL, so the two posts differ just in the form field and its value.
  auto secret = std::make_shared<HttpRequest>(*post);
  secret->formField = "SenhaNova";
  secret->formValue = "hidden";
  t.start(secret);

  // The two posts have not been polled, yet they are in the log: an entry does not wait for
  // completion.
  auto log = t.log();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].method, "GET");
  // The logged URL keeps its original encoding (%20), while the parameters below hold decoded
  // values ("ana b"). The password is masked in both.
  EXPECT_EQ(log[0].url, kCmd + "login&usuario=ana%20b&senha=***");
  EXPECT_EQ(log[0].path, "/zeltoqesknew/ws/executa.aspx");
  EXPECT_EQ(log[0].command, "login");
  EXPECT_EQ(log[0].params, (ScriptedTransport::Params{{"usuario", "ana b"}, {"senha", "***"}}));
  EXPECT_EQ(log[1].method, "POST");
  EXPECT_EQ(log[1].command, "gravaAudio");
  EXPECT_EQ(log[1].formField, "audio");
  EXPECT_EQ(log[1].formValue, "UklGRg==");
  // The field name "SenhaNova" begins with "senha" when case is ignored, so its value is masked,
  // unlike that of "audio".
  EXPECT_EQ(log[2].formValue, "***");
}

TEST(ScriptedPage, PayloadFollowsTheMarker) {
  // The payload has to stand unescaped between the marker and the next tag, separators such as | *
  // # included.
  for (const char* p : {"", "0", "a|b*c#d"}) {
    std::string page = ScriptedTransport::page(p);
    EXPECT_NE(page.find(std::string("\"Label1\">") + p + "<"), std::string::npos) << page;
  }
}

}  // namespace
