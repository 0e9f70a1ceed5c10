# Which folder of src/ may include which, and so link which folder's library: exactly what the
# code includes, no more, so that a new dependency is a change to this table that a review sees.
# Every folder under src/ has a rule. The build runs check_layers.cmake over every source
# (layers.cmake), so that a forbidden include fails the build at once, not at the next review;
# the configure step holds each library's links to the same rules.
set(GLASSFIN_LAYERS
  "calc/text="
  "calc/files="
  "calc/input=calc/text calc/codes"
  "calc/checks=calc/text calc/codes"
  "calc/city_table=calc/text calc/files"
  "calc/codes=calc/text"
  "calc/interfaces=calc/input calc/checks"
  "calc/basis2003=calc/text calc/input calc/checks calc/codes calc/interfaces"
  "calc/basis2021=calc/text calc/input calc/checks calc/codes calc/interfaces"
  "calc=calc/text calc/input calc/checks calc/interfaces calc/basis2003 calc/basis2021"
  "calc/design=calc/input calc/checks calc/city_table calc/codes calc"
  "case=calc/files calc/text calc/input calc/checks calc/city_table calc/interfaces calc calc/design"
  "report/drawing=calc/text"
  "report=calc/text calc/input calc report/drawing"
  "report/docx=calc/text calc case report report/drawing report/pdf"
  "report/pdf=calc/text calc report report/drawing"
  "report/text=report"
  "report/basis2003=calc/text calc/input calc/checks calc/codes calc calc/basis2003 case report"
  "report/basis2021=calc/text calc/input calc/checks calc/codes calc calc/basis2021 case report
        report/drawing"
  "report/command=calc/text calc/input calc case report report/basis2003 report/basis2021"
  "form=calc/files calc/text calc/input calc/checks calc/codes calc/city_table calc/interfaces calc calc/basis2021
        calc/design case report report/docx report/pdf report/basis2021 report/command"
  "cli=calc/files calc/text calc/input calc/checks calc/city_table calc calc/design case report report/docx report/pdf
       report/text report/command"
)

# GLASSFIN_LAYER_FOLDERS: the folders with a rule; GLASSFIN_MAY_INCLUDE_<folder>: the folder
# itself and those it may include.
set(GLASSFIN_LAYER_FOLDERS "")
foreach(rule IN LISTS GLASSFIN_LAYERS)
  string(FIND "${rule}" "=" at)
  string(SUBSTRING "${rule}" 0 ${at} folder)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${rule}" ${at} -1 allowed)
  separate_arguments(allowed UNIX_COMMAND "${allowed}")
  list(APPEND GLASSFIN_LAYER_FOLDERS ${folder})
  set("GLASSFIN_MAY_INCLUDE_${folder}" ${folder} ${allowed})
endforeach()

# The folder a path relative to src/ belongs to: the longest folder with a rule it lies in.
function(glassfin_layer_of path out)
  set(best "")
  foreach(folder IN LISTS GLASSFIN_LAYER_FOLDERS)
    string(LENGTH "${folder}/" len)
    string(SUBSTRING "${path}" 0 ${len} head)
    string(LENGTH "${best}" best_len)
    if(head STREQUAL "${folder}/" AND len GREATER best_len)
      set(best "${folder}")
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()
