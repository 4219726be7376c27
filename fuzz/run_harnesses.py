#!/usr/bin/env python3
"""Runs every fuzz harness for a while from a seed corpus made of the repository's own files, several at once, each
on a core of its own, and reports its executions a second, what it found and what it left behind.

    python3 fuzz/run_harnesses.py build/fuzz --seconds 60 --cores 2-14 [--only model_sections_fuzz ...]

Each harness runs in an empty working folder with TMPDIR set to another empty folder; both are listed afterwards,
with any file in /tmp named after the harness's process id, and must be empty. Crash inputs go to a folder of their
own (-artifact_prefix), never into the working folder. The seed corpus of each harness is written afresh from the
files named below (whole files, a section of one, or its records after a selector byte), so the figures of two
runs start from the same inputs.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def read(path):
    with open(os.path.join(SOURCE, path), 'rb') as f:
        return f.read()


def section(path, heading, with_heading=False):
    """The lines after a heading up to the next heading, CRLF or LF."""
    text = read(path).replace(b'\r\n', b'\n')
    at = text.find(b'\n' + heading + b'\n')
    if at < 0:
        return b''
    start = at + len(heading) + 2
    end = text.find(b'\n[', start)
    body = text[start:end if end >= 0 else len(text)]
    return (heading + b'\n' + body) if with_heading else body


def records(path, prefix):
    """The records of every section whose heading starts with the prefix, the count line left out."""
    text = read(path).replace(b'\r\n', b'\n')
    lines, inside = [], False
    for line in text.split(b'\n'):
        if line.startswith(b'['):
            inside = line.startswith(prefix)
        elif inside and line.strip() and b'=' not in line.split(b',')[0]:
            lines.append(line)
    return lines


MODELS = ['examples/gas_network.svx', 'examples/steam_line.svx']
JUNCTIONS = records(MODELS[0], b'[JUNCTIONS') + records(MODELS[1], b'[JUNCTIONS')
PIPES = records(MODELS[0], b'[PIPES') + records(MODELS[1], b'[PIPES')


def selected(count, bodies):
    """A seed for each selector byte 0..count-1, over the bodies in turn."""
    return [bytes([i]) + bodies[i % len(bodies)] for i in range(count)]


def files(*paths):
    return [read(p) for p in paths]


MODEL_SECTIONS = [b'[GRAPH SETS]', b'[VQK DATA]', b'[CONTROL VALVE LISTS]', b'[CONTROL VALVE CONSTRAINT SETS]',
                  b'[COMPRESSOR LISTS]', b'[JUNCTION LISTS]', b'[JUNCTION CONSTRAINT SETS]', b'[OPTIMIZATION CONTROL]',
                  b'[COST SETTINGS]', b'[VQK CONTROL]', b'[VISUAL PREFERENCES]', b'[DATABASE CONNECTIONS]',
                  b'[PIPE SIZE RANGES]', b'[PIPE CONSTRAINT SETS]', b'[COMPRESSOR CONSTRAINT SETS]']


def seeds(name):
    jct = JUNCTIONS
    dat = 'data/Stravo4.dat'
    table = {
        'additional_losses_fuzz': lambda: [section(dat, b'[ADDITIONAL LOSSES]', True)],
        'batch_list_fuzz': lambda: files('examples/examples.lst'),
        'boundary_fitting_types_fuzz': lambda: selected(64, jct),
        'chemlib_tables_fuzz': lambda: files('data/ChemLib Data/CPUC.DTR'),
        'clock_time_text_fuzz': lambda: [b'1 2 3:04:05', b'12:30:00', b'0:0:1.5'],
        'component_type_parts_fuzz': lambda: selected(32, jct),
        'compressor_type_part_fuzz': lambda: selected(8, [j for j in jct if j.startswith(b'17,')] or jct),
        'cost_database_fuzz': lambda: [bytes([i]) + read(p) for i in range(4)
                                       for p in ('data/Cost Databases/Sample Costs.kzq',
                                                 'data/Cost Databases/Sample Energy Costs.ecd')],
        'curve_import_lines_fuzz': lambda: [bytes([i]) + b'0,100,1\n50,90,2\n100,70,3\n' for i in (0, 1, 2, 0x80)],
        'custom_junction_library_fuzz': lambda: files('testdata/databases/user.dat', 'testdata/databases/plant.dat'),
        'database_edits_fuzz': lambda: files('testdata/databases/user.dat', 'testdata/databases/edits_user.dat',
                                             'testdata/fluids/FluidDatabase.dat'),
        'database_files_fuzz': lambda: [bytes([i]) + read(p) for i in range(4)
                                        for p in ('data/DATABASE.LIB', 'testdata/databases/SVX_DBUSER.LIB')],
        'database_manager_edit_fuzz': lambda: [bytes([i, j]) + read('testdata/databases/user.dat')
                                               for i in range(4) for j in range(2)],
        'database_section_rewrite_fuzz': lambda: files('testdata/databases/user.dat', 'testdata/pipes/materials_user.dat'),
        'excel_change_sheet_fuzz': lambda: files('testdata/spreadsheet/Corvane Transfer.csv'),
        'expression_fuzz': lambda: [b'1+2*x', b'sin(3)^2/(ab-1)', b'-(4e3)+max(1,2)'],
        'fluid_record_fuzz': lambda: section(MODELS[0], b'[FLUID DATA]').split(b'\n')[:8] + records(
            'testdata/fluids/FluidDatabase.dat', b'['),
        'goal_seek_section_fuzz': lambda: files(*MODELS),
        'graph_sets_fuzz': lambda: [section(MODELS[0], b'[GRAPH SETS]')],
        'heatexch_spray_type_part_fuzz': lambda: selected(32, jct),
        'help_page_fuzz': lambda: files('README.md', 'docs/development.md'),
        'insulation_record_fuzz': lambda: [section(dat, b'[INSULATION DATA]'), read('testdata/pipes/insulation_section.dat')],
        'junction_record_fuzz': lambda: jct,
        'language_file_fuzz': lambda: files('testdata/shell/language_sample.dat'),
        'legacy_records_fuzz': lambda: [l for p in ('testdata/modelfiles/brisel-3.1.bln', 'testdata/modelfiles/stravo-2.0.svx',
                                                     'testdata/modelfiles/palvine-5.0.pvx')
                                        for l in records(p, b'[JUNCTIONS') + records(p, b'[PIPES')],
        'material_import_line_fuzz': lambda: section(dat, b'[Pipe Material List]').split(b'\n')[1:9],
        'model_file_fuzz': lambda: files(*MODELS, *['testdata/modelfiles/' + f for f in sorted(
            os.listdir(os.path.join(SOURCE, 'testdata/modelfiles')))]),
        'model_sections_fuzz': lambda: [bytes([i]) + section(m, h).rstrip(b'\n').replace(b'\n', b'\r\n')
                                        for m in (MODELS[0], 'testdata/app/three_pipes_sizing.svx',
                                                  'testdata/app/three_steel_pipes_costed.svx')
                                        for i, h in enumerate(MODEL_SECTIONS) if m == MODELS[0] or section(m, h).strip()],
        'modeldata_preferences_fuzz': lambda: [section(MODELS[0], b'[MODEL DATA PREFERENCES]'),
                                               section('testdata/app/defaults_left.svx', b'[MODEL DATA PREFERENCES]')],
        'optimization_files_fuzz': lambda: selected(8, [read('testdata/app/three_pipes_sizing.svx')]),
        'optimizer_state_fuzz': lambda: [section('testdata/app/three_steel_pipes_costed.svx', b'[OPTIMIZATION CONTROL]')],
        'picture_load_fuzz': lambda: files('testdata/canvas/grey.jpg', 'testdata/canvas/pattern.gif',
                                           'testdata/canvas/reference_scene.png', 'testdata/canvas/colour_progressive.jpg'),
        'pipe_material_list_fuzz': lambda: [section(dat, b'[Pipe Material List]')],
        'pipe_model_data_columns_fuzz': lambda: [l for l in section(MODELS[0], b'[MODEL DATA PREFERENCES]').split(b'\n')
                                                 if l.strip()] or [b'Pipe Parameters= 1,2,3'],
        'pipe_record_fuzz': lambda: PIPES + files('testdata/pipes/record_version2.txt'),
        'printer_list_fuzz': lambda: [b'Office_Laser\nPlotter-2\n', b'lp0 accepting requests since Thu\n'],
        'program_options_fuzz': lambda: [b'stravo\0--headless\0model.svx', b'stravo\0--batch\0a.svx\0-q'],
        'program_picture_fuzz': lambda: files('testdata/canvas/reference_scene.png'),
        'raw_data_fuzz': lambda: jct[:4],
        'record_fields_fuzz': lambda: jct[:4] + PIPES[:4],
        'relief_check_threeway_fuzz': lambda: selected(32, jct),
        'results_file_fuzz': lambda: files('testdata/results/extended.out', 'testdata/results/steady.out'),
        'run_archive_fuzz': lambda: [section('testdata/app/three_steel_pipes_costed.svx', b'[ARCHIVE INFO -- SCENARIO #1 -- Base Scenario]')],
        'scenario_sections_fuzz': lambda: [section(MODELS[0], b'[SETTINGS]', True) + section(MODELS[0], b'[FLUID DATA]', True)],
        'section_reader_fuzz': lambda: files(*MODELS, 'testdata/foundation/sections.svx'),
        'settings_file_fuzz': lambda: files('testdata/settings/blank_time_units.ini'),
        'settings_keys_fuzz': lambda: [section(MODELS[0], b'[FLUID DATA]'), section(MODELS[0], b'[UNIT PREFERENCES]')],
        'spreadsheet_fuzz': lambda: files('testdata/spreadsheet/Corvane Transfer.csv'),
        'startup_settings_fuzz': lambda: files('testdata/settings/blank_time_units.ini'),
        'superfile_fuzz': lambda: [b'gas_network.svx\r\nsteam_line.svx\r\n'],
        'tips_file_fuzz': lambda: files('data/TIPOFDAY_S4.TXT'),
        'valve_type_part_fuzz': lambda: selected(32, jct),
        'version3_settings_fuzz': lambda: files('testdata/settings/blank_time_units.ini'),
        'visual_report_options_fuzz': lambda: [section(MODELS[0], b'[VISUAL PREFERENCES]', True)],
        'workspace_edit_texts_fuzz': lambda: [b'1,3,100.5,200.5,1', b'2,4,2,10,20,30,40'],
        'workspace_sections_fuzz': lambda: files(*MODELS),
        'workspace_text_fuzz': lambda: files(*MODELS),
    }
    made = table.get(name, lambda: files(*MODELS))()
    return [s for s in made if s] or [b'\n']


def cores(text):
    out = []
    for part in text.split(','):
        a, _, b = part.partition('-')
        out.extend(range(int(a), int(b or a) + 1))
    return out


def listing(folder):
    """What a folder holds, a folder named once with the number of things in it."""
    found = []
    for entry in sorted(os.listdir(folder)):
        path = os.path.join(folder, entry)
        inside = sum(len(d) + len(n) for _, d, n in os.walk(path)) if os.path.isdir(path) else 0
        found.append(entry + ('/ (%d inside)' % inside if os.path.isdir(path) else ''))
    return found


def start(binary, name, seconds, core, scratch):
    base = os.path.join(scratch, name)
    work, tmp, corpus, artifacts = (os.path.join(base, d) for d in ('work', 'tmp', 'corpus', 'artifacts'))
    for d in (work, tmp, corpus, artifacts):
        os.makedirs(d)
    for i, seed in enumerate(seeds(name)):
        with open(os.path.join(corpus, 'seed%03d' % i), 'wb') as f:
            f.write(seed)
    env = dict(os.environ, TMPDIR=tmp)
    log = open(os.path.join(base, 'log'), 'wb')
    process = subprocess.Popen(['taskset', '-c', str(core), binary, '-max_total_time=%d' % seconds,
                                '-print_final_stats=1', '-artifact_prefix=' + artifacts + '/', corpus],
                               cwd=work, env=env, stdout=log, stderr=subprocess.STDOUT)
    return {'name': name, 'process': process, 'base': base, 'log': log, 'core': core, 'began': time.time()}


def finish(run):
    run['log'].close()
    base = run['base']
    text = open(os.path.join(base, 'log'), 'rb').read().decode('utf-8', 'replace')
    number = lambda key: (re.findall(r'stat::%s:\s*(\d+)' % key, text) or ['0'])[-1]
    pid = str(run['process'].pid)
    left = ['work/' + f for f in listing(os.path.join(base, 'work'))]
    left += ['TMPDIR/' + f for f in listing(os.path.join(base, 'tmp'))]
    # Named after its process id and made while it ran: process ids come round again.
    left += ['/tmp/' + f for f in os.listdir('/tmp') if re.search(r'(?<!\d)%s(?!\d)' % pid, f)
             and os.lstat('/tmp/' + f).st_mtime >= run['began'] - 1]
    found = listing(os.path.join(base, 'artifacts'))
    problem = ''
    if run['code'] != 0 or found:
        summary = re.findall(r'SUMMARY: .*|==\d+== ERROR: .*|ERROR: libFuzzer: .*', text)
        problem = (summary[0] if summary else 'exit %d' % run['code']) + (' ' + ','.join(found) if found else '')
    execs = int(number('number_of_executed_units'))
    return {'name': run['name'], 'execs': execs, 'rate': int(number('average_exec_per_sec')),
            'cpu_rate': int(execs / run['cpu']) if run['cpu'] > 0 else 0, 'seconds': time.time() - run['began'],
            'left': left, 'problem': problem, 'base': base}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('build', help='the fuzz build folder, e.g. build/fuzz')
    parser.add_argument('--seconds', type=int, default=60)
    parser.add_argument('--cores', default='2-14', help='cores to use, one harness on each at a time')
    parser.add_argument('--only', nargs='*', help='harness names (default: every one built)')
    parser.add_argument('--keep', help='folder to keep the runs in (default: a temporary folder, removed)')
    args = parser.parse_args()
    folder = os.path.join(args.build, 'fuzz')
    names = args.only or sorted(n for n in os.listdir(folder) if n.endswith('_fuzz') and os.access(os.path.join(folder, n), os.X_OK))
    scratch = args.keep or tempfile.mkdtemp(prefix='stravo-harnesses-')
    os.makedirs(scratch, exist_ok=True)
    # Anything a harness writes past its TMPDIR into /tmp is seen here, whoever of those running wrote it.
    tmp_before = set(os.listdir('/tmp'))
    free, waiting, running, results = cores(args.cores), list(names), [], []
    while waiting or running:
        while waiting and free:
            name = waiting.pop(0)
            running.append(start(os.path.abspath(os.path.join(folder, name)), name, args.seconds, free.pop(0), scratch))
        time.sleep(1)
        # Each harness is reaped here with its own CPU time: on a shared machine the executions per CPU second
        # hold steadier than those per second of the clock.
        while running:
            pid, status, usage = os.wait4(-1, os.WNOHANG)
            if pid == 0:
                break
            run = next((r for r in running if r['process'].pid == pid), None)
            if run is None:
                continue
            run['code'] = run['process'].returncode = os.waitstatus_to_exitcode(status)
            run['cpu'] = usage.ru_utime + usage.ru_stime
            running.remove(run)
            free.append(run['core'])
            result = finish(run)
            results.append(result)
            print('%-32s %8d execs %6d/s %6d/CPU s  %s%s' % (result['name'], result['execs'], result['rate'], result['cpu_rate'],
                                                 'left: ' + ' '.join(result['left']) + ' ' if result['left'] else '',
                                                 result['problem']), flush=True)
    print('\n| harness | exec/s | exec per CPU s | executions | leaves behind | found |\n|---|---|---|---|---|---|')
    for r in sorted(results, key=lambda r: r['name']):
        print('| `%s` | %d | %d | %d | %s | %s |' % (r['name'], r['rate'], r['cpu_rate'], r['execs'],
                                                  ', '.join(r['left']) or 'nothing', r['problem'] or 'nothing'))
    stray = sorted(f for f in set(os.listdir('/tmp')) - tmp_before if 'fuzz' in f)
    print('\nnew in /tmp with "fuzz" in the name: ' + (', '.join(stray) or 'nothing'))
    if not args.keep:
        shutil.rmtree(scratch, ignore_errors=True)
    return 1 if stray or any(r['left'] or r['problem'] for r in results) else 0


if __name__ == '__main__':
    sys.exit(main())
