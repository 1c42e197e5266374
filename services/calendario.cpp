/*
 * Draws one month as a grid of day cells and keeps per-day data across month changes. Start sets
 * the language and today's date, then UpdateCalendar rewrites the labels and rebuilds the cells
 * from targetDate, which also fixes the month that plain day numbers refer to. A day's data is
 * shared between `events` and its cell's CalendarButton, so later changes reach the next click
 * without a rebuild. A click takes two paths: the button's handler gives the report a date text,
 * while the pointer event goes to subscribers.
 */
#include "services/calendario.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "services/relatorio.h"

namespace services {

namespace {

plat::Text* rotulo(plat::GameObject* o) { return o ? o->getInChildren<plat::Text>(true) : nullptr; }

void escreve(plat::GameObject* o, const std::string& s) {
  if (plat::Text* t = rotulo(o)) t->text = s;
}
template <class T>
void escreveFilho0(const plat::Comp<T>& c, const std::string& s) {
  if (c && c->gameObject()->childCount() > 0) escreve(c->gameObject()->child(0), s);
}

// "7" becomes "07"; text of any other length is unchanged.
std::string doisDigitos(std::string s) { return s.size() == 1 ? "0" + s : s; }

}  // namespace

void CalendarButton::SetCalendar(Calendar* c, DadosDia d) {
  calendar = plat::Comp<Calendar>(c);
  data = std::move(d);
}

void CalendarButton::OnPointerClick(plat::PointerEvent& e) {
  if (calendar && data) calendar->SendClickEvents(e, *data);
}

void Calendar::Start() {
  const int idioma = plat::prefs().getInt("ZeltoMikosAdventure_idiomaSel", 0);
  const auto& iniciais = idioma == 1 ? diasSemanaENG : idioma == 2 ? diasSemanaESP : diasSemanaPOR;
  for (size_t i = 0; i < diasDiasSemanaText.size() && i < iniciais.size(); ++i)
    if (diasDiasSemanaText[i]) diasDiasSemanaText[i]->text = iniciais[i];
  // Must be filled before UpdateCalendar, which indexes it unchecked. Languages other than 1 and 2
  // get Portuguese.
  mesesDoAno = idioma == 1 ? mesesENG : idioma == 2 ? mesesESP : mesesPOR;
  today = targetDate = plat::now();
  // These are the templates CreateCalendar copies; they stay hidden and each copy is switched on.
  for (const plat::Obj& m : {DOM_selected, DOM_active, DOM_locked})
    if (m) m->setActive(false);
  UpdateCalendar();
}

void Calendar::UpdateCalendar() {
  const int m = targetDate.month - 1;
  escreveFilho0(currentMonth, mesesDoAno[m]);
  // Adding 11 steps back without going negative: January (0) gives 11, December.
  escreveFilho0(prevMonth, mesesDoAno[(m + 11) % 12]);
  escreveFilho0(nextMonth, mesesDoAno[(m + 1) % 12]);
  escreveFilho0(currentYear, std::to_string(targetDate.year));
  CreateCalendar();
  if (!background.empty())
    if (auto* img = gameObject()->get<plat::Image>()) img->sprite = background;
  OnCalendarUpdated.raise();
}

// Creates the day's entry on first use, so the pointer is not null and even a getter may insert.
// The reference is to the map's own element, which stays valid when other days are added.
DadosDia& Calendar::dia(int day) {
  DadosDia& d = events[dataDoDia(day)];
  if (!d) d = std::make_shared<ButtonEventData>();
  return d;
}

void Calendar::CreateCalendar() {
  if (!DOMContainer) return;
  plat::Engine& eng = plat::engine();
  for (plat::GameObject* c : DOMContainer->children()) {
    // Detached first so the container holds only new cells and ReloadDay's search by name can't
    // find an old one.
    c->setParent(nullptr, false);
    eng.destroy(c);
  }
  firstDOM = {targetDate.year, targetDate.month, 1};
  const int d = plat::dayOfWeek(firstDOM);
  const int n = plat::daysInMonth(targetDate.year, targetDate.month);
  // January takes December's 31 directly, since month - 1 would be 0.
  const int p = targetDate.month == 1 ? 31 : plat::daysInMonth(targetDate.year, targetDate.month - 1);

  for (int i = 1; i <= d; ++i) {
    plat::GameObject* c = eng.instantiate(DOM_locked.get(), DOMContainer.get());
    c->setActive(true);
    c->setName("Prev_Day " + std::to_string(i));
    c->tf().localScale = plat::Vec3::one();
    // Last days of the previous month: with p = 30 and d = 3 the cells read 28, 29, 30.
    if (c->childCount() > 1) escreve(c->child(1), std::to_string(p - d + i));
  }
  for (int k = 1; k <= n; ++k) {
    const bool hoje = k == today.day && targetDate.month == today.month && targetDate.year == today.year;
    plat::GameObject* c = eng.instantiate((hoje ? DOM_selected : DOM_active).get(), DOMContainer.get());
    c->setActive(true);
    c->setName("Day " + std::to_string(k));
    if (auto* b = c->get<plat::Button>()) {
      b->onClick.removeAll();
      // Captures handles and tests them at click time, so a click after the calendar or cell is
      // gone does nothing. The day is read from the label, which is set below.
      b->onClick.add([h = handle<Calendar>(), cel = plat::Obj(c)] {
        if (!h || !cel) return;
        plat::Text* t = rotulo(cel.get());
        h->clickBotaoDia(t ? t->text : "");
      });
    }
    if (plat::Text* t = rotulo(c)) t->text = std::to_string(k);
    DadosDia& dados = dia(k);
    if (!dados->eventImage.empty() && c->childCount() > 0)
      if (auto* img = c->child(0)->get<plat::Image>()) img->sprite = dados->eventImage;
    if (auto* cb = c->get<CalendarButton>()) cb->SetCalendar(this, dados);
    // The data outlives its cell; each rebuild points it at the new one.
    dados->button = plat::Obj(c);
    c->tf().localScale = plat::Vec3::one();
  }
}

// Day "5" in March 2024 gives "05/03/2024".
void Calendar::clickBotaoDia(std::string dia) {
  const std::string texto = doisDigitos(dia) + "/" + doisDigitos(std::to_string(targetDate.month)) + "/" +
                            std::to_string(targetDate.year);
  if (_GraficosRelatorios) _GraficosRelatorios->FechaCalendario(texto);
}

void Calendar::BtnChangeMonth(bool prev) {
  const plat::DateTime antes = targetDate;
  targetDate = plat::addMonths(targetDate, prev ? -1 : 1);
  UpdateCalendar();
  // Raised after the rebuild, so subscribers already find the new month in place.
  OnMonthChanged.raise(antes, targetDate);
}

void Calendar::BtnDayViewEvents(plat::GameObject* btn) {
  // The day number is in the second child, hence the minimum of two.
  if (!btn || btn->childCount() < 2) return;
  plat::Text* t = rotulo(btn->child(1));
  const int d = t ? std::atoi(t->text.c_str()) : 0;
  selected.gameObject = plat::Obj(btn);
  selected.date = dataDoDia(d);
  selected.eventData = dia(d);
  OnSelectionChanged.raise(*selected.eventData);
}

void Calendar::ReloadDay(int day) {
  DadosDia& d = dia(day);
  // An empty picture name leaves the cell's present picture until the next rebuild.
  if (d->eventImage.empty() || !DOMContainer) return;
  if (plat::GameObject* c = DOMContainer->findChild("Day " + std::to_string(day)); c && c->childCount() > 0)
    if (auto* img = c->child(0)->get<plat::Image>()) img->sprite = d->eventImage;
}

std::vector<ButtonEvent> Calendar::GetEvents(int day) { return dia(day)->buttonEvents; }
std::string Calendar::GetButtonThumbnail(int day) { return dia(day)->eventImage; }
// Changes the data only; the cell shows it at the next ReloadDay or rebuild.
void Calendar::SetEventThumbnail(int day, std::string eventThumbnail) { dia(day)->eventImage = std::move(eventThumbnail); }

void Calendar::AddEvent(int day, std::string eventName, std::string eventThumbnail, bool useAsThumbnail) {
  AddEvent(day, ButtonEvent(std::move(eventName), dataDoDia(day), std::move(eventThumbnail)), useAsThumbnail);
}

void Calendar::AddEvent(int day, ButtonEvent eventData, bool useAsThumbnail) {
  DadosDia& d = dia(day);
  d->buttonEvents.push_back(eventData);
  if (useAsThumbnail) d->eventImage = eventData.image;
  ReloadDay(day);
  OnEventCreated.raise(eventData);
}

void Calendar::AddEvent(int day, const std::vector<ButtonEvent>& eventData, const ButtonEvent* buttonThumbnail) {
  DadosDia& d = dia(day);
  d->buttonEvents.insert(d->buttonEvents.end(), eventData.begin(), eventData.end());
  if (buttonThumbnail) d->eventImage = buttonThumbnail->image;
  ReloadDay(day);
  // A batch raises one notification, with its first event; an empty list raises none, though the
  // picture may still change.
  if (!eventData.empty()) OnEventCreated.raise(eventData.front());
}

void Calendar::RemoveEvent(int day, const ButtonEvent& eventData) { RemoveEvent(day, std::vector<ButtonEvent>{eventData}); }

void Calendar::RemoveEvent(int day, const std::vector<ButtonEvent>& eventData) {
  DadosDia& d = dia(day);
  // Each entry removes at most one equal event: {A} taken from A, A, B leaves A, B. Equality
  // ignores useAsPreviewPicture.
  for (const ButtonEvent& e : eventData)
    if (auto it = std::find(d->buttonEvents.begin(), d->buttonEvents.end(), e); it != d->buttonEvents.end())
      d->buttonEvents.erase(it);
  ReloadDay(day);
  // Subscribers get the events that remain, not those removed.
  OnEventRemoved.raise(d->buttonEvents);
}

void Calendar::RemoveAllEvents(int day) {
  DadosDia& d = dia(day);
  // The day's picture is kept; only the events go.
  d->buttonEvents.clear();
  ReloadDay(day);
  OnEventRemoved.raise(d->buttonEvents);
}

void Calendar::SendClickEvents(const plat::PointerEvent& pointer, ButtonEventData& data) {
  if (pointer.button == 0) {
    // Any count above 1 is a double click, so a third quick click raises it again; a count of 0
    // raises nothing.
    if (pointer.clickCount > 1)
      OnButtonDoubleClicked.raise(data);
    else if (pointer.clickCount == 1)
      OnButtonClicked.raise(data);
  } else if (pointer.button == 1) {
    OnButtonRightClicked.raise(data);
  }
}

}  // namespace services
