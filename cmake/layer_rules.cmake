# Which folder of src/ may include which: a folder includes only what lies below it. The
# build runs check_layers.cmake over every source (layers.cmake), so that a forbidden include fails the
# build at once, not at the next review.
set(calc_base "calc/text calc/input calc/checks calc/city_table calc/codes calc/interfaces")
set(report_all "report report/docx report/pdf report/text report/basis2003 report/basis2021 report/command")
set(GLASSFIN_LAYERS
  "calc/text="
  "calc/input=calc/text calc/codes"
  "calc/checks=calc/text calc/codes"
  "calc/city_table=calc/text"
  "calc/codes=calc/text"
  "calc/interfaces=calc/text calc/input calc/checks"
  "calc/basis2003=calc/text calc/input calc/checks calc/codes calc/interfaces"
  "calc/basis2021=calc/text calc/input calc/checks calc/codes calc/interfaces"
  "calc=${calc_base} calc/basis2003 calc/basis2021"
  "calc/design=${calc_base} calc"
  "case=${calc_base} calc calc/design"
  "report=${calc_base} calc case"
  "report/docx=${calc_base} calc case report"
  "report/pdf=${calc_base} calc case report"
  "report/text=${calc_base} calc case report"
  "report/basis2003=${calc_base} calc calc/basis2003 case report report/docx"
  "report/basis2021=${calc_base} calc calc/basis2021 case report report/docx"
  "report/command=${calc_base} calc case ${report_all}"
  "form=${calc_base} calc calc/basis2003 calc/basis2021 calc/design case ${report_all}"
  "cli=${calc_base} calc calc/basis2003 calc/basis2021 calc/design case ${report_all}"
)
