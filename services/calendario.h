#pragma once
// The month calendar of the activity report, component `Calendar`: one month as a grid of day
// cells, the previous and next months' buttons, and a tap on a day that hands "dd/MM/yyyy" to the
// report's `FechaCalendario`. It keeps per-day data (events and a day picture) and raises
// notifications that others subscribe to; the report itself uses none of them.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/localtime.h"
#include "platform/core/object.h"
#include "platform/ui/events.h"
#include "platform/ui/ui.h"

namespace services {

class GraficosRelatorios;

// A list of subscribers: `add` gives the id that `remove` takes.
template <class... Args>
class Notificacao {
 public:
  size_t add(std::function<void(Args...)> h) {
    lista_.emplace_back(++ultimo_, std::move(h));
    return ultimo_;
  }
  void remove(size_t id) { std::erase_if(lista_, [id](const auto& p) { return p.first == id; }); }
  size_t count() const { return lista_.size(); }
  void raise(Args... args) const {
    auto copia = lista_;
    for (auto& p : copia) p.second(args...);
  }

 private:
  std::vector<std::pair<size_t, std::function<void(Args...)>>> lista_;
  size_t ultimo_ = 0;
};

struct ButtonEvent {
  std::string name;
  plat::DateTime time;
  std::string image;  // picture name
  bool useAsPreviewPicture = false;
  ButtonEvent() = default;
  ButtonEvent(std::string n, plat::DateTime t, std::string img = "")
      : name(std::move(n)), time(t), image(std::move(img)) {}
  bool operator==(const ButtonEvent& o) const { return name == o.name && time == o.time && image == o.image; }
};

struct ButtonEventData {
  std::string eventImage;  // none at first
  std::vector<ButtonEvent> buttonEvents;
  plat::Obj button;
};
using DadosDia = std::shared_ptr<ButtonEventData>;

struct SelectedButton {
  plat::Obj gameObject;
  plat::DateTime date;
  DadosDia eventData;
};

class Calendar;

// On every day cell: passes each pointer click on its object to its calendar.
class CalendarButton : public plat::Component {
 public:
  plat::Comp<Calendar> calendar;
  DadosDia data;
  void SetCalendar(Calendar* c, DadosDia d);
  void OnPointerClick(plat::PointerEvent& e) override;
};

class Calendar : public plat::Component {
 public:
  plat::Comp<GraficosRelatorios> _GraficosRelatorios;
  plat::DateTime today, targetDate;
  SelectedButton selected;
  std::vector<plat::Comp<plat::Text>> diasDiasSemanaText;
  std::vector<std::string> diasSemanaPOR{"D", "S", "T", "Q", "Q", "S", "S"};
  std::vector<std::string> diasSemanaENG{"S", "M", "T", "W", "T", "F", "S"};
  std::vector<std::string> diasSemanaESP{"D", "L", "M", "M", "J", "V", "S"};
  plat::Comp<plat::Button> prevMonth, nextMonth, currentMonth, currentYear;
  plat::Obj DOMContainer;
  plat::Obj DOM_selected, DOM_active, DOM_locked;
  std::string background;
  Notificacao<ButtonEventData&> OnButtonClicked, OnButtonDoubleClicked, OnButtonRightClicked, OnSelectionChanged;
  Notificacao<plat::DateTime, plat::DateTime> OnMonthChanged;
  Notificacao<> OnCalendarUpdated;
  Notificacao<const ButtonEvent&> OnEventCreated;
  Notificacao<const std::vector<ButtonEvent>&> OnEventRemoved;
  std::vector<std::string> mesesPOR{"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                    "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
  std::vector<std::string> mesesENG{"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  std::vector<std::string> mesesESP{"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                                    "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
  std::map<plat::DateTime, DadosDia> events;  // by date at midnight
  plat::DateTime firstDOM;
  std::vector<std::string> mesesDoAno;

  void Start() override;

  // --- handlers ---
  void BtnChangeMonth(bool prev);
  void BtnDayViewEvents(plat::GameObject* btn);
  void clickBotaoDia(std::string dia);

  // --- day data of the month shown ---
  void ReloadDay(int day);
  std::vector<ButtonEvent> GetEvents(int day);
  std::string GetButtonThumbnail(int day);
  void SetEventThumbnail(int day, std::string eventThumbnail);
  void AddEvent(int day, std::string eventName, std::string eventThumbnail, bool useAsThumbnail);
  void AddEvent(int day, ButtonEvent eventData, bool useAsThumbnail);
  void AddEvent(int day, const std::vector<ButtonEvent>& eventData, const ButtonEvent* buttonThumbnail);
  void RemoveEvent(int day, const ButtonEvent& eventData);
  void RemoveEvent(int day, const std::vector<ButtonEvent>& eventData);
  void RemoveAllEvents(int day);

  void SendClickEvents(const plat::PointerEvent& pointer, ButtonEventData& data);

  void UpdateCalendar();

 private:
  plat::DateTime dataDoDia(int day) const { return {targetDate.year, targetDate.month, day}; }
  DadosDia& dia(int day);
  void CreateCalendar();
};

}  // namespace services
